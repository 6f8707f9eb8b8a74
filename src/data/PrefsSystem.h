#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Preferences.h"
#include "engine/core/World.h"

namespace game {

// The world's preference store. The app (or a test) opens it on a file in the data folder;
// until then a memory-only store stands in, so nothing crashes, but nothing persists either.
class PrefsSystem : public engine::WorldSystem {
 public:
  // Saves what is pending when the application pauses or quits, and when the world ends.
  explicit PrefsSystem(engine::World& world);
  ~PrefsSystem() override;
  PrefsSystem(const PrefsSystem&) = delete;
  PrefsSystem& operator=(const PrefsSystem&) = delete;

  void open(const std::filesystem::path& file);
  // Saves pending changes and lets go of the file.
  void close();
  bool isOpen() const { return store_ != nullptr && !inMemory_; }
  engine::Preferences& store();

 private:
  void savePending();

  engine::World& world_;
  std::unique_ptr<engine::Preferences> store_;
  bool inMemory_ = false;
};

// The store of the running world, for the game's key readers and writers.
class Prefs {
 public:
  static int getInt(std::string_view key, int defaultValue = 0);
  static float getFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string getString(std::string_view key, std::string_view defaultValue = {});
  static void setInt(std::string_view key, int value);
  static void setFloat(std::string_view key, float value);
  static void setString(std::string_view key, std::string_view value);
  static bool hasKey(std::string_view key);
  static void deleteKey(std::string_view key);
  static bool save();

 private:
  static engine::Preferences* store();
};

}  // namespace game
