/*
 * Serves resource bytes from files below one folder on disk, behind the ResourceSource interface;
 * makeFolderSource() hands out the otherwise local class.
 */
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/ResourceSource.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

class FolderSource : public ResourceSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::vector<std::uint8_t>> read(const std::string& relative) const override {
    const auto file = folder_ / relative;
    std::error_code error;
    // A missing file gives nullopt without a log line, unlike one that exists but cannot be
    // opened.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    // A failed open sets the fail bit without eof. An empty file passes and returns an empty
    // vector.
    if (!in && !in.eof()) {
      logWarning("Cannot read resource file {}", file.string());
      return std::nullopt;
    }
    return bytes;
  }

  std::string describe() const override { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

}  // namespace

std::shared_ptr<ResourceSource> makeFolderSource(std::filesystem::path folder) {
  return std::make_shared<FolderSource>(std::move(folder));
}

}  // namespace engine
