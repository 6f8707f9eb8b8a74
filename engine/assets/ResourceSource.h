#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One root that resources are searched in: the built-in folder or a mounted pack. Paths given
// to it are already normalised and cannot leave the root. Reads may come from a worker thread.
class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  // The file's bytes, or nothing when the root has no such file.
  virtual std::optional<std::vector<std::uint8_t>> read(const std::string& relative) const = 0;
  virtual std::string describe() const = 0;
};

// A folder on disk.
std::shared_ptr<ResourceSource> makeFolderSource(std::filesystem::path folder);
// A zip archive, opened read-only; nothing (logged) when it cannot be opened.
std::shared_ptr<ResourceSource> makeZipSource(const std::filesystem::path& archive);

}  // namespace engine
