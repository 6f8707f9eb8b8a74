#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's two folders (per-user data, the application's own assets) and the file operations
// over them. The engine owns one instance; `--data-dir` overrides the data folder.
class Files {
 public:
  // $XDG_DATA_HOME/rhythm, else ~/.local/share/rhythm, else ./rhythm-data.
  static std::filesystem::path defaultDataFolder();
  // The content folder of the source tree (RHYTHM_CONTENT_DIR).
  static std::filesystem::path defaultAssetsFolder();

  Files();
  Files(std::filesystem::path dataFolder, std::filesystem::path assetsFolder);

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  const std::filesystem::path& assetsFolder() const { return assetsFolder_; }
  void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  void setAssetsFolder(std::filesystem::path folder) { assetsFolder_ = std::move(folder); }

  // Creates the data folder when missing; false (logged) when that fails.
  bool ensureDataFolder() const;

  // A file below the data / assets folder; nothing (logged) when the path would leave it.
  std::optional<std::filesystem::path> dataPath(std::string_view relative) const;
  std::optional<std::filesystem::path> assetPath(std::string_view relative) const;

  // Writes through a temporary file in the same folder, fsync and rename, so a reader sees the
  // old content or the new one and never a torn file. Creates missing parent folders.
  static bool writeAtomic(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
  static bool writeAtomic(const std::filesystem::path& file, std::string_view text);

  static std::optional<std::string> readText(const std::filesystem::path& file);
  static std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file);
  static bool exists(const std::filesystem::path& file);

 private:
  std::filesystem::path dataFolder_;
  std::filesystem::path assetsFolder_;
};

}  // namespace engine
