/*
 * Reads zip archives through libzip, both to serve single resources and to check a whole pack.
 * Each entry is unpacked by readEntry, which holds it to a byte cap whatever its header claims. A
 * source keeps its archive open and locks a mutex for each read, while checkZipPack opens a handle
 * of its own and returns the reason for stopping, or nothing when it reached the end.
 */
#include "engine/assets/ZipSource.h"

#include <zip.h>

#include <algorithm>
#include <exception>
#include <mutex>

#include "engine/assets/SafePath.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// 64 KiB: the most asked of libzip in one read, and the most reserved ahead of the data.
constexpr std::uint64_t kReadStep = 64u << 10;

struct ArchiveCloser {
  // Discarding closes the archive without writing to it and has no result to check.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

Archive openArchive(const std::filesystem::path& path, std::string& error) {
  int code = 0;
  // Not ZIP_CHECKCONS: it refuses sound archives written with data descriptors (as cmake's and
  // other streaming writers make them); every entry is checked when it is read instead.
  Archive opened(zip_open(path.c_str(), ZIP_RDONLY, &code));
  if (!opened) {
    // Without a handle to ask, the code is turned into text through a temporary error object. The
    // text belongs to that object, so it is copied before zip_error_fini.
    zip_error_t detail;
    zip_error_init_with_code(&detail, code);
    error = zip_error_strerror(&detail);
    zip_error_fini(&detail);
  }
  return opened;
}

// One entry's bytes, grown as they arrive and never past the cap. Nothing, with the reason in
// `error`, for any failure: a bad header, a checksum or inflate error, a size that disagrees
// with the header, or more bytes than allowed.
std::optional<std::vector<std::uint8_t>> readEntry(zip_t* archive, zip_uint64_t index,
                                                   std::uint64_t cap, std::string& error) {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive, index, 0, &stat) != 0) {
    error = zip_strerror(archive);
    return std::nullopt;
  }
  const bool sized = (stat.valid & ZIP_STAT_SIZE) != 0;
  if (sized && stat.size > cap) {
    error = "it claims " + std::to_string(stat.size) + " bytes, more than the " +
            std::to_string(cap) + " allowed";
    return std::nullopt;
  }
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) {
    error = zip_strerror(archive);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  try {
    // The header's size is only a hint here: an entry that claims 10 MB still reserves just 65536
    // bytes, and the rest grows with the data that arrives.
    bytes.reserve(static_cast<size_t>(std::min<std::uint64_t>(sized ? stat.size : 0, kReadStep)));
    for (;;) {
      // One byte past the cap is enough to know it is passed.
      const std::uint64_t room = cap + 1 - bytes.size();
      // With a cap of 100000 and full reads, the steps are 65536 and then 34465, which reaches
      // 100001 and is refused below. Room is at least 1 because a size above the cap has already
      // returned, so a read of 0 means the end of the entry.
      const size_t step = static_cast<size_t>(std::min(kReadStep, room));
      const size_t filled = bytes.size();
      bytes.resize(filled + step);
      const zip_int64_t got = zip_fread(entry.get(), bytes.data() + filled, step);
      if (got < 0) {
        error = zip_file_strerror(entry.get());
        return std::nullopt;
      }
      // A read may give less than asked; the unused tail must go before the size is compared or
      // the next read appended.
      bytes.resize(filled + static_cast<size_t>(got));
      if (bytes.size() > cap) {
        error = "it unpacks to more than the " + std::to_string(cap) + " bytes allowed";
        return std::nullopt;
      }
      // Reading on until 0 matters, since libzip compares the checksum when it reaches the end of
      // the data.
      if (got == 0) break;
    }
  } catch (const std::exception& failure) {
    error = failure.what();
    return std::nullopt;
  }
  if (sized && bytes.size() != stat.size) {
    error = "it holds " + std::to_string(bytes.size()) + " bytes, its header says " +
            std::to_string(stat.size);
    return std::nullopt;
  }
  return bytes;
}

class ZipSource : public ResourceSource {
 public:
  ZipSource(Archive archive, std::string label, ZipLimits limits)
      : archive_(std::move(archive)), label_(std::move(label)), limits_(limits) {}

  std::optional<std::vector<std::uint8_t>> read(const std::string& relative) const override {
    // One archive handle is not safe for two threads at once.
    std::lock_guard lock(mutex_);
    const zip_int64_t index = zip_name_locate(archive_.get(), relative.c_str(), 0);
    // A missing name is not logged, as a search tries several extensions and packs before it finds
    // a file.
    if (index < 0) return std::nullopt;
    std::string error;
    auto bytes =
        readEntry(archive_.get(), static_cast<zip_uint64_t>(index), limits_.maxEntryBytes, error);
    if (!bytes) logWarning("Pack {}: cannot read this entry {}: {}", label_, relative, error);
    return bytes;
  }

  std::string describe() const override { return label_; }

 private:
  mutable std::mutex mutex_;
  Archive archive_;
  std::string label_;
  ZipLimits limits_;
};

}  // namespace

std::shared_ptr<ResourceSource> makeZipSource(const std::filesystem::path& archive,
                                              const ZipLimits& limits) {
  std::string error;
  Archive opened = openArchive(archive, error);
  if (!opened) {
    logError("Cannot open pack {}: {}", archive.string(), error);
    return nullptr;
  }
  return std::make_shared<ZipSource>(std::move(opened), archive.string(), limits);
}

std::shared_ptr<ResourceSource> makeZipSource(const std::filesystem::path& archive) {
  return makeZipSource(archive, ZipLimits{});
}

std::optional<std::string> checkZipPack(const std::filesystem::path& archive,
                                        const ZipLimits& limits,
                                        const std::function<void(float)>& progress,
                                        const std::function<bool()>& cancelled,
                                        const ZipEntryCheck& entryCheck) {
  std::string error;
  Archive opened = openArchive(archive, error);
  if (!opened) return "cannot be opened: " + error;
  const zip_int64_t count = zip_get_num_entries(opened.get(), 0);
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries)
    return "it has " + std::to_string(count) + " entries, more than allowed";

  // The declared sizes only weigh the progress; the reads below enforce the caps.
  std::uint64_t declared = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(opened.get(), static_cast<zip_uint64_t>(i), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_SIZE) != 0)
      declared += std::min(stat.size, limits.maxEntryBytes);
  }
  std::uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    // Asked once per entry, so a cancel takes effect after the entry being read.
    if (cancelled && cancelled()) return "cancelled";
    const char* rawName = zip_get_name(opened.get(), static_cast<zip_uint64_t>(i), 0);
    const std::string name = rawName != nullptr ? rawName : "";
    if (!name.empty() && name.back() == '/') continue;  // a folder entry
    const auto normal = normaliseRelative(name);
    // Names must already be in normal form, because lookups use normalised paths: "a/./b" becomes
    // "a/b" and would not be found. Such an entry is skipped and does not fail the pack.
    if (!normal || *normal != name) {
      logWarning("Pack {}: refused entry \"{}\": it would leave the pack root", archive.string(),
                 name);
      continue;
    }
    // With 100 bytes allowed in total, 70 read and 50 allowed per entry, the cap is 30. No entry
    // passes its cap, so total stays within the limit and the subtraction cannot wrap.
    const std::uint64_t cap = std::min(limits.maxEntryBytes, limits.maxTotalBytes - total);
    auto bytes = readEntry(opened.get(), static_cast<zip_uint64_t>(i), cap, error);
    if (!bytes) return "cannot read this entry " + name + ": " + error;
    if (entryCheck) {
      if (auto bad = entryCheck(name, *bytes)) return "this entry " + name + " " + *bad;
    }
    total += bytes->size();
    // Entries without a declared size add to total but not to declared, hence the clamp to 1 and
    // the test against dividing by zero.
    if (progress && declared > 0)
      progress(static_cast<float>(std::min(1.0, static_cast<double>(total) / declared)));
  }
  // Skipped entries or absent sizes can leave the figure short of 1, so the end is reported
  // explicitly.
  if (progress) progress(1.0f);
  return std::nullopt;
}

}  // namespace engine
