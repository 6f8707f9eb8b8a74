#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace game {

// Objects saved one per file: data folder + "/" + key + ".dat" ("gamedata.dat" without a key).
// Our own tagged format (no type-driven loading): a header, the type's tag, then its payload.
// Writes are atomic, so a crash leaves the old file or the new one.
class BinaryFileStore : public engine::WorldSystem {
 public:
  explicit BinaryFileStore(engine::World&);

  static BinaryFileStore* get() {
    engine::World* world = engine::World::current();
    return world == nullptr ? nullptr : &world->system<BinaryFileStore>();
  }

  void setDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }

  // The file of a key, or none (logged) when the key is not a plain file name.
  std::optional<std::filesystem::path> fileOf(std::string_view key) const;

  // False (logged) when the key is bad or the file could not be written.
  bool SaveObject(const std::vector<std::string>& object, std::string_view key);
  bool SaveObject(const std::string& object, std::string_view key);
  bool SaveObject(int object, std::string_view key);

  // None when the file is missing, unreadable, broken or holds another type.
  template <typename T>
  std::optional<T> LoadObject(std::string_view key) const;

 private:
  bool write(std::string_view key, std::string_view tag, const std::vector<std::uint8_t>& body);
  std::optional<std::vector<std::uint8_t>> read(std::string_view key, std::string_view tag) const;

  std::filesystem::path dataFolder_;
};

template <>
std::optional<std::vector<std::string>> BinaryFileStore::LoadObject(std::string_view key) const;
template <>
std::optional<std::string> BinaryFileStore::LoadObject(std::string_view key) const;
template <>
std::optional<int> BinaryFileStore::LoadObject(std::string_view key) const;

}  // namespace game
