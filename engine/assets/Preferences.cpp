/*
 * Keeps preferences as typed values in memory, backed by an SQLite table. Opening checks the file
 * and reads its rows into values_; getters and setters then touch memory alone. Setters record
 * changed keys in dirty_, and save() writes those keys in one transaction. db_ is set only when
 * the store opened for writing; without it the values still work for the run, but save() fails
 * while changes are pending. A file that fails to open is first tried read-only; if that fails too
 * and it is unreadable, it is moved aside and replaced by a fresh one.
 */
#include "engine/assets/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/assets/PreferencesSql.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Stored next to each value so a key keeps the type it was written with.
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// Separates errors that point at the file itself from passing ones such as a lock held by another
// process, which must not get the file moved aside. Extended codes keep the primary code in the
// low byte: SQLITE_CANTOPEN_ISDIR is 526, and 526 & 0xff is 14, SQLITE_CANTOPEN.
bool isUnreadableCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN ||
         primary == SQLITE_FORMAT || primary == SQLITE_ERROR;
}

// More keys than the game will ever write; past it a file is not ours to read whole.
constexpr int kMaxRows = 100'000;

// Why the file is not a store this code wrote, or empty when it is: a plain table of three
// columns and nothing that runs code on a read or a write (views, triggers, virtual tables).
std::string foreignSchema(sqlite3* db) {
  int objects = 0;
  sql::Statement schema(db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
  int code = 0;
  while ((code = schema.step()) == SQLITE_ROW) {
    if (++objects > 64) return "too many schema objects";
    auto column = [&](int i) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), i));
      return std::string(t == nullptr ? "" : t);
    };
    const std::string type = column(0);
    const std::string table = column(2);
    if (type == "trigger") return "it holds a trigger";
    if (type == "view") return "it holds a view";
    // rfind from position 0 tests the prefix only; a virtual table's text starts with CREATE
    // VIRTUAL TABLE and fails it.
    if (type == "table" && column(3).rfind("CREATE TABLE", 0) != 0)
      return "table " + column(1) + " is not a plain table";
    // The index SQLite makes for the text primary key passes: its tbl_name is preferences, and its
    // NULL sql has become an empty string. An index on another table is refused.
    if (table != "preferences" && type != "table") return "it holds " + type + " " + column(1);
  }
  if (code != SQLITE_DONE) return std::string("schema unreadable: ") + sqlite3_errmsg(db);
  // table_info gives one row per column in table order, with the name in column 1. A missing table
  // gives no rows, so count stays 0 and is refused below.
  sql::Statement columns(db, "PRAGMA table_info(preferences)");
  const char* expected[] = {"key", "type", "value"};
  int count = 0;
  while ((code = columns.step()) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 1));
    if (count >= 3 || name == nullptr || std::string_view(name) != expected[count])
      return "the preferences table has other columns";
    ++count;
  }
  if (code != SQLITE_DONE || count != 3) return "the preferences table has other columns";
  return {};
}

std::string dateStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

void Preferences::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);

  OpenResult result = openDatabase();
  // Tried before moving anything: a store in a read-only folder can fail to open for writing
  // though its content is fine. On success values_ is filled while db_ stays empty.
  if (result != OpenResult::Opened && readWithoutWriting()) {
    logError(
        "Preference store {} can be read but not written; this run keeps its changes in memory "
        "only",
        file_.string());
    return;
  }
  // A busy or otherwise unavailable store stays where it is; only an unreadable one is moved, and
  // the open is then tried once more.
  if (result == OpenResult::Unreadable && moveAside()) result = openDatabase();
  if (result != OpenResult::Opened) {
    values_.clear();
    logError("Preference store {} is not available; this run keeps preferences in memory only",
             file_.string());
  }
}

Preferences::~Preferences() = default;

Preferences::OpenResult Preferences::openDatabase() {
  db_.reset();
  values_.clear();
  sqlite3* raw = nullptr;
  int code =
      sqlite3_open_v2(file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can return a handle even when opening fails; owning it before the check gets it closed
  // and lets failed() read its message.
  std::unique_ptr<sqlite3, Closer> db(raw);
  auto fail = [&](std::string_view step, int code) { return failed(db.get(), step, code); };
  if (code != SQLITE_OK) return fail("open", code);
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), 2000);
  // A hostile file may carry schema code; do not run any of it (SQLite 3.31 and later).
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

  {
    sql::Statement journal(db.get(), "PRAGMA journal_mode=WAL");
    code = journal.step();
    if (code != SQLITE_ROW) return fail("journal mode", code);
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.get(), 0));
    if (mode == nullptr || std::string_view(mode) != "wal") {
      logWarning("Preference store {}: WAL journal not available, using {}", file_.string(),
                 mode == nullptr ? "default" : mode);
    }
  }
  // In WAL mode FULL syncs the log at each commit, so that a saved change survives a power loss.
  if ((code = sql::execute(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK) {
    return fail("synchronous mode", code);
  }
  // value has no declared type, so SQLite keeps the form it is given: the string "42" stays text.
  // An existing table, whatever its columns, is left alone here and checked in readRows().
  if ((code = sql::execute(db.get(),
                           "CREATE TABLE IF NOT EXISTS preferences ("
                           "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")) !=
      SQLITE_OK) {
    return fail("create table", code);
  }
  const OpenResult read = readRows(db.get());
  // On any other result the local handle closes on return, before the caller moves the file.
  if (read == OpenResult::Opened) db_ = std::move(db);
  return read;
}

Preferences::OpenResult Preferences::failed(sqlite3* db, std::string_view step, int code) const {
  logError("Preference store {}: {} failed: {}", file_.string(), step,
           db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  return isUnreadableCode(code) ? OpenResult::Unreadable : OpenResult::Unavailable;
}

bool Preferences::readWithoutWriting() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file_, error)) return false;
  // "immutable" reads the file as it is: no lock, journal or shared memory beside it.
  std::string uri = "file:";
  for (const char c : file_.string()) {
    // These characters have a meaning in a URI: a '?' in a folder name would start the query, so
    // it becomes %3F, and '%' becomes %25.
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  uri += "?immutable=1";
  sqlite3* raw = nullptr;
  const int code =
      sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::unique_ptr<sqlite3, Closer> db(raw);
  if (code != SQLITE_OK) return false;
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // Quiet: the failed open has said what is wrong with the file.
  return readRows(db.get(), false) == OpenResult::Opened;
}

Preferences::OpenResult Preferences::readRows(sqlite3* db, bool report) {
  values_.clear();
  auto fail = [&](std::string_view step, int code) {
    if (!report) return isUnreadableCode(code) ? OpenResult::Unreadable : OpenResult::Unavailable;
    return failed(db, step, code);
  };
  int code = 0;
  {
    sql::Statement check(db, "PRAGMA quick_check");
    code = check.step();
    if (code != SQLITE_ROW) return fail("integrity check", code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok") {
      // The full report can run to hundreds of lines; its start says enough.
      std::string text = verdict == nullptr ? "no answer" : verdict;
      if (text.size() > 160) text.resize(160);
      std::replace(text.begin(), text.end(), '\n', ' ');
      if (report) logError("Preference store {}: integrity check failed: {}", file_.string(), text);
      return OpenResult::Unreadable;
    }
  }

  if (const std::string foreign = foreignSchema(db); !foreign.empty()) {
    if (report)
      logError("Preference store {} is not a preference store ({})", file_.string(), foreign);
    return OpenResult::Unreadable;
  }

  sql::Statement rows(db, "SELECT key, type, value FROM preferences LIMIT ?");
  // One row above the cap is asked for, so that reading row 100001 proves there are more.
  rows.bindInt(1, kMaxRows + 1);
  int read = 0;
  while ((code = rows.step()) == SQLITE_ROW) {
    if (++read > kMaxRows) {
      // Kept in the file; only what was read is in memory, and saves touch changed keys only.
      logWarning("Preference store {}: more than {} keys; the rest is not read", file_.string(),
                 kMaxRows);
      code = SQLITE_DONE;
      break;
    }
    sqlite3_stmt* row = rows.get();
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    // The length comes from SQLite, not from a terminator, so a key with an embedded NUL is kept
    // whole. The text is fetched first, as the byte count refers to that form.
    std::string key(keyText == nullptr ? "" : keyText,
                    static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    const int type = sqlite3_column_int(row, 1);
    const int valueType = sqlite3_column_type(row, 2);
    if (type == kInt && valueType == SQLITE_INTEGER) {
      const auto value = sqlite3_column_int64(row, 2);
      // A stored 5000000000 does not fit an int and falls through to the warning instead of being
      // cut.
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
        values_[key] = static_cast<int>(value);
        continue;
      }
    } else if (type == kFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
      values_[key] = static_cast<float>(sqlite3_column_double(row, 2));
      continue;
    } else if (type == kFloat && valueType == SQLITE_NULL) {
      values_[key] = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps NaN as NULL
      continue;
    } else if (type == kString && valueType == SQLITE_TEXT) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      values_[key] = std::string(text == nullptr ? "" : text,
                                 static_cast<size_t>(sqlite3_column_bytes(row, 2)));
      continue;
    }
    // Left in the file untouched: a later version may know it.
    logWarning("Preference store {}: skipped key \"{}\" with an unknown stored form",
               file_.string(), key);
  }
  if (code != SQLITE_DONE) {
    // Drops the rows read before the failure, so that half a store is not taken for a whole one.
    values_.clear();
    return fail("read", code);
  }
  return OpenResult::Opened;
}

bool Preferences::moveAside() {
  db_.reset();
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return true;  // nothing to keep, just recreate
  auto aside = file_.string() + ".corrupt-" + dateStamp();
  // The stamp has one-second steps, so a second move within the same second gets -1, then -2.
  for (int n = 1; std::filesystem::exists(aside, error); ++n) {
    aside = file_.string() + ".corrupt-" + dateStamp() + "-" + std::to_string(n);
  }
  std::filesystem::rename(file_, aside, error);
  if (error) {
    logError("Preference store {} is unreadable and cannot be moved aside: {}", file_.string(),
             error.message());
    return false;
  }
  // The journal belongs to the moved file; a fresh store must not replay it.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path side = file_.string() + suffix;
    if (std::filesystem::exists(side, error)) std::filesystem::rename(side, aside + suffix, error);
  }
  movedAside_ = aside;
  logError("Preference store {} is unreadable; moved it aside to {} and started a fresh store",
           file_.string(), aside);
  return true;
}

const Preferences::Value* Preferences::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

// There is no conversion between types: a key written with setInt() gives getFloat() its default.
int Preferences::getInt(std::string_view key, int defaultValue) const {
  const Value* value = find(key);
  const int* typed = value == nullptr ? nullptr : std::get_if<int>(value);
  return typed == nullptr ? defaultValue : *typed;
}

float Preferences::getFloat(std::string_view key, float defaultValue) const {
  const Value* value = find(key);
  const float* typed = value == nullptr ? nullptr : std::get_if<float>(value);
  return typed == nullptr ? defaultValue : *typed;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = find(key);
  const std::string* typed = value == nullptr ? nullptr : std::get_if<std::string>(value);
  return typed == nullptr ? std::string(defaultValue) : *typed;
}

// Only the name is recorded as dirty; save() looks up the value when it runs, so setting 3 and
// then 5 before a save stores 5.
void Preferences::set(std::string_view key, Value value) {
  std::string name(key);
  values_[name] = std::move(value);
  dirty_.insert(std::move(name));
}

void Preferences::setInt(std::string_view key, int value) { set(key, value); }

void Preferences::setFloat(std::string_view key, float value) { set(key, value); }

void Preferences::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

bool Preferences::hasKey(std::string_view key) const { return find(key) != nullptr; }

void Preferences::deleteKey(std::string_view key) {
  std::string name(key);
  // The name stays in dirty_ without a value, which save() reads as a deletion. A key that is not
  // in memory causes no write.
  if (values_.erase(name) > 0) dirty_.insert(std::move(name));
}

void Preferences::deleteAll() {
  values_.clear();
  // Earlier changes are covered by the full clear, so only keys set after this need writing.
  dirty_.clear();
  clearAll_ = true;
}

bool Preferences::save() {
  if (!hasUnsavedChanges()) return true;
  // A store without a file said so once when it opened; every save would only repeat it.
  if (!db_) return false;
  sqlite3* db = db_.get();
  auto fail = [&](std::string_view step, int code) {
    logError("Preferences not saved ({} failed: {}); the changes stay pending", step,
             sqlite3_errstr(code));
    sql::execute(db, "ROLLBACK");
    return false;
  };
  // IMMEDIATE takes the write lock now, so another writer is met here, after up to 2 seconds of
  // waiting, and not halfway through. If this fails no transaction is open, hence no rollback.
  int code = sql::execute(db, "BEGIN IMMEDIATE");
  if (code != SQLITE_OK) {
    logError("Preferences not saved (begin failed: {}); the changes stay pending",
             sqlite3_errstr(code));
    return false;
  }
  // The clear goes first, so keys set after deleteAll() are written on top of it.
  if (clearAll_ && (code = sql::execute(db, "DELETE FROM preferences")) != SQLITE_OK) {
    return fail("clear", code);
  }
  {
    // Scoped so that no statement is still open when the transaction ends.
    sql::Statement upsert(db,
                          "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?, ?, ?)");
    sql::Statement remove(db, "DELETE FROM preferences WHERE key = ?");
    if (!upsert.ok()) return fail("prepare", upsert.prepareCode());
    if (!remove.ok()) return fail("prepare", remove.prepareCode());
    for (const auto& key : dirty_) {
      const auto found = values_.find(key);
      sql::Statement& statement = found == values_.end() ? remove : upsert;
      // A statement that has been stepped must be reset before new values can be bound. Old
      // bindings survive a reset, so the code below binds every parameter again for each key.
      sqlite3_reset(statement.get());
      statement.bindText(1, key);
      if (found != values_.end()) {
        if (const int* i = std::get_if<int>(&found->second)) {
          statement.bindInt(2, kInt);
          statement.bindInt(3, *i);
        } else if (const float* f = std::get_if<float>(&found->second)) {
          statement.bindInt(2, kFloat);
          // float to double is exact, so the value reads back unchanged; NaN is stored as NULL,
          // which readRows() turns back into NaN.
          statement.bindDouble(3, *f);
        } else {
          statement.bindInt(2, kString);
          statement.bindText(3, std::get<std::string>(found->second));
        }
      }
      if ((code = statement.step()) != SQLITE_DONE) {
        sqlite3_reset(statement.get());
        return fail("write", code);
      }
    }
  }
  if ((code = sql::execute(db, "COMMIT")) != SQLITE_OK) return fail("commit", code);
  // Cleared only after the commit, so a failed save leaves the same changes for the next one.
  dirty_.clear();
  clearAll_ = false;
  return true;
}

}  // namespace engine
