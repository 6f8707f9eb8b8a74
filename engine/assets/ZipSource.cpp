#include <zip.h>

#include <mutex>

#include "engine/assets/ResourceSource.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

class ZipSource : public ResourceSource {
 public:
  ZipSource(std::unique_ptr<zip_t, ArchiveCloser> archive, std::string label)
      : archive_(std::move(archive)), label_(std::move(label)) {}

  std::optional<std::vector<std::uint8_t>> read(const std::string& relative) const override {
    // One archive handle is not safe for two threads at once.
    std::lock_guard lock(mutex_);
    const zip_int64_t index = zip_name_locate(archive_.get(), relative.c_str(), 0);
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
      logWarning("Cannot read {} in pack {}: {}", relative, label_, zip_strerror(archive_.get()));
      return std::nullopt;
    }
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(archive_.get(), static_cast<zip_uint64_t>(index), 0));
    if (!entry) {
      logWarning("Cannot open {} in pack {}: {}", relative, label_, zip_strerror(archive_.get()));
      return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<size_t>(stat.size));
    size_t filled = 0;
    while (filled < bytes.size()) {
      const zip_int64_t got = zip_fread(entry.get(), bytes.data() + filled, bytes.size() - filled);
      if (got <= 0) {
        logWarning("Cannot read {} in pack {}: {}", relative, label_,
                   zip_file_strerror(entry.get()));
        return std::nullopt;
      }
      filled += static_cast<size_t>(got);
    }
    return bytes;
  }

  std::string describe() const override { return label_; }

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<zip_t, ArchiveCloser> archive_;
  std::string label_;
};

}  // namespace

std::shared_ptr<ResourceSource> makeZipSource(const std::filesystem::path& archive) {
  int error = 0;
  std::unique_ptr<zip_t, ArchiveCloser> opened(zip_open(archive.c_str(), ZIP_RDONLY, &error));
  if (!opened) {
    zip_error_t detail;
    zip_error_init_with_code(&detail, error);
    logError("Cannot open pack {}: {}", archive.string(), zip_error_strerror(&detail));
    zip_error_fini(&detail);
    return nullptr;
  }
  return std::make_shared<ZipSource>(std::move(opened), archive.string());
}

}  // namespace engine
