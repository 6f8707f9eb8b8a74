#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/StringHash.h"

struct sqlite3;

namespace engine {

// The player's key-value store: ints, floats and strings under text keys, one SQLite file in
// the data folder. Values live in memory; `save` commits every change in one transaction, so a
// crash keeps either the previous save or the new one. A key holds one type: reading it as
// another type answers the default. Main thread only.
class Preferences {
 public:
  static constexpr const char* kDefaultFileName = "preferences.db";

  // Opens (or creates) the store at `file`. A file that reads as a store but cannot be opened
  // for writing (a folder that cannot be written) is read and left alone: its values and this
  // run's changes live in memory. A file that cannot be read is moved aside under a dated name
  // and a fresh store starts; when even that fails the store runs in memory only, so the game
  // always starts.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int getInt(std::string_view key, int defaultValue = 0) const;
  float getFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);

  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Commits the changes since the last save; false (logged) when the disk refused them, in which
  // case they stay pending for the next save.
  bool save();

  bool hasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
  // False when the store could not get a file and keeps values in memory only.
  bool isPersistent() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }
  // Where a corrupt store was moved to at open, if that happened.
  const std::filesystem::path& movedAsideTo() const { return movedAside_; }

 private:
  using Value = std::variant<int, float, std::string>;
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  enum class OpenResult { Opened, Unreadable, Unavailable };

  OpenResult openDatabase();
  // The checks and the rows of an open store, into values_; `report` logs what fails.
  OpenResult readRows(sqlite3* db, bool report = true);
  OpenResult failed(sqlite3* db, std::string_view step, int code) const;
  // Reads the file without writing anything beside it (no journal, no lock); false when it
  // does not read as a store.
  bool readWithoutWriting();
  bool moveAside();
  void set(std::string_view key, Value value);
  const Value* find(std::string_view key) const;

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  std::unique_ptr<sqlite3, Closer> db_;
  StringMap<Value> values_;
  std::unordered_set<std::string> dirty_;  // keys set or deleted since the last save
  bool clearAll_ = false;
};

}  // namespace engine
