/*
 * Checks a typed key-value store backed by a SQLite file: what a save keeps, what is dropped
 * without one, and how the store starts when its file is damaged, foreign, locked or cannot be
 * created. Most tests share one pattern: a Preferences object writes in an inner block, the
 * block's end destroys it, and a second object on the same path shows what reached the disk. Some
 * tests go behind the store's back, editing the file's bytes or opening it through the sqlite3
 * API. Log output is asserted as well, so the message texts quoted here are tied to the wording in
 * the store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TempFolder.h"

namespace engine {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so no test sees a store left by another.
class PreferencesTest : public ::testing::Test {
 protected:
  // Returns the same path on each call, which is what lets a second Preferences in one test reopen
  // the first one's file.
  std::filesystem::path storeFile() const { return folder_ / "preferences.db"; }
  TempFolder folder_;
};

TEST_F(PreferencesTest, TypedValuesRoundTripThroughSaveAndReopen) {
  {
    Preferences prefs(storeFile());
    EXPECT_TRUE(prefs.isPersistent());
    prefs.setInt("unlock_song_tutorial", 1);
    // The smallest int, written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    prefs.setInt("negative", -2147483647 - 1);
    prefs.setFloat("timeNoteDelay", -12.5f);
    // Unlike -12.5f, 0.1f has no exact binary form, so a trip through short decimal text could
    // change its last bits. The exact comparison after reopening would show that.
    prefs.setFloat("MUSIC_VOLUME_KEY", 0.1f);
    prefs.setString("last_songs_unlock", "a,b");
    prefs.setString("utf8", "Bật mạng để tải bài hát mới...");
    prefs.setString("empty", "");
    // The explicit lengths 7 and 3 matter: built from a plain literal, the strings would end at
    // the embedded NUL as "nul" and "a". Key and value must therefore be stored by length, not as
    // C strings.
    prefs.setString(std::string("nul\0key", 7), std::string("a\0b", 3));
    ASSERT_TRUE(prefs.save());
  }
  Preferences reopened(storeFile());
  EXPECT_EQ(reopened.getInt("unlock_song_tutorial"), 1);
  EXPECT_EQ(reopened.getInt("negative"), -2147483647 - 1);
  EXPECT_EQ(reopened.getFloat("timeNoteDelay"), -12.5f);
  EXPECT_EQ(reopened.getFloat("MUSIC_VOLUME_KEY"), 0.1f);  // exact: stored without rounding
  EXPECT_EQ(reopened.getString("last_songs_unlock"), "a,b");
  EXPECT_EQ(reopened.getString("utf8"), "Bật mạng để tải bài hát mới...");
  EXPECT_TRUE(reopened.hasKey("empty"));
  // The default "x" differs from the stored value, so a stored empty string cannot be mistaken for
  // a missing key.
  EXPECT_EQ(reopened.getString("empty", "x"), "");
  EXPECT_EQ(reopened.getString(std::string("nul\0key", 7)), std::string("a\0b", 3));
}

TEST_F(PreferencesTest, MissingKeyOrOtherTypeAnswersTheDefault) {
  Preferences prefs(storeFile());
  prefs.setInt("count", 3);
  prefs.setFloat("volume", 0.5f);
  prefs.setString("name", "7");

  EXPECT_EQ(prefs.getInt("missing", 42), 42);
  EXPECT_EQ(prefs.getFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(prefs.getString("missing", "def"), "def");
  EXPECT_FALSE(prefs.hasKey("missing"));

  // Getters do not convert between types. The int 3 is not read as 3.0f or "3", and the string "7"
  // under "name" is not parsed as 7; each mismatch gives the caller's default, just as a missing
  // key does.
  EXPECT_EQ(prefs.getFloat("count", -1.0f), -1.0f);
  EXPECT_EQ(prefs.getString("count", "none"), "none");
  EXPECT_EQ(prefs.getInt("volume", -1), -1);
  EXPECT_EQ(prefs.getInt("name", -1), -1);

  // Setting another type replaces the key's type.
  prefs.setFloat("count", 2.0f);
  // Neither the old 3 nor a truncated 2 may come back here: one key holds one value of one type.
  EXPECT_EQ(prefs.getInt("count", -1), -1);
  EXPECT_EQ(prefs.getFloat("count"), 2.0f);
}

TEST_F(PreferencesTest, UnsavedChangesAreLostOnReopen) {
  {
    Preferences prefs(storeFile());
    prefs.setInt("saved", 1);
    ASSERT_TRUE(prefs.save());
    prefs.setInt("saved", 2);
    prefs.setInt("unsaved", 5);
    // The block ends with changes still pending, and the checks below show that destruction does
    // not write them. Code that wants its changes kept has to call save itself.
    EXPECT_TRUE(prefs.hasUnsavedChanges());
  }
  Preferences reopened(storeFile());
  // The value of the last successful save, 1, and not the 2 that was only set in memory.
  EXPECT_EQ(reopened.getInt("saved"), 1);
  EXPECT_FALSE(reopened.hasKey("unsaved"));
}

TEST_F(PreferencesTest, DeletesPersistOnlyOnceSaved) {
  {
    Preferences prefs(storeFile());
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    prefs.setInt("c", 3);
    ASSERT_TRUE(prefs.save());
    prefs.deleteKey("a");
    // A delete is visible in memory at once, before the save that carries it to the file.
    EXPECT_FALSE(prefs.hasKey("a"));
    ASSERT_TRUE(prefs.save());
    prefs.deleteKey("b");  // not saved
  }
  {
    // Here "a" was deleted and saved, "b" was deleted without a save and so is back with its value
    // 2, and "c" was not touched.
    Preferences prefs(storeFile());
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(prefs.getInt("b"), 2);
    // Order matters: the pending wipe has to be applied before the later set. If save wrote
    // "after" first and then cleared the table, the new key would be lost with the old ones.
    prefs.deleteAll();
    prefs.setInt("after", 9);  // set after deleteAll survives it
    EXPECT_FALSE(prefs.hasKey("c"));
    ASSERT_TRUE(prefs.save());
  }
  Preferences reopened(storeFile());
  EXPECT_FALSE(reopened.hasKey("b"));
  EXPECT_FALSE(reopened.hasKey("c"));
  EXPECT_EQ(reopened.getInt("after"), 9);
}

TEST_F(PreferencesTest, NanFloatSurvivesSave) {
  {
    Preferences prefs(storeFile());
    // SQLite turns a NaN bound as a double into NULL, so a NaN needs its own handling on the way
    // in or out. Infinity has no such conversion.
    prefs.setFloat("odd", std::nanf(""));
    prefs.setFloat("big", INFINITY);
    ASSERT_TRUE(prefs.save());
  }
  Preferences reopened(storeFile());
  // Uses isnan because a NaN is not equal even to itself. The default 1.0f makes a lost key or a
  // rejected value fail the check.
  EXPECT_TRUE(std::isnan(reopened.getFloat("odd", 1.0f)));
  EXPECT_EQ(reopened.getFloat("big"), INFINITY);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndAFreshStoreStarts) {
  const std::string garbage = "this is not a database, just some bytes\n";
  {
    std::ofstream out(storeFile(), std::ios::binary);
    // 200 copies of a 40-byte line make 8000 bytes, well past SQLite's 100-byte header, so the
    // file is rejected for its content and not for being short.
    for (int i = 0; i < 200; ++i) out << garbage;
  }
  LogCapture log;
  Preferences prefs(storeFile());
  // Moving the bad file away must leave the store fully usable, not just running from memory.
  EXPECT_TRUE(prefs.isPersistent());
  EXPECT_TRUE(log.contains("moved it aside"));
  ASSERT_FALSE(prefs.movedAsideTo().empty());
  EXPECT_NE(prefs.movedAsideTo().filename().string().find("preferences.db.corrupt-"),
            std::string::npos);

  // Nothing stored is lost: the old bytes are kept as they were.
  std::ifstream kept(prefs.movedAsideTo(), std::ios::binary);
  std::string first;
  // getline drops the line break, so it is added back before the comparison. Only the first of the
  // 200 lines is compared.
  std::getline(kept, first);
  EXPECT_EQ(first + "\n", garbage);

  prefs.setInt("fresh", 1);
  ASSERT_TRUE(prefs.save());
  Preferences reopened(storeFile());
  EXPECT_EQ(reopened.getInt("fresh"), 1);
  // The replacement is an ordinary store, so opening it again moves nothing.
  EXPECT_TRUE(reopened.movedAsideTo().empty());
}

TEST_F(PreferencesTest, DamagedPagesAreMovedAside) {
  {
    Preferences prefs(storeFile());
    // 500 values of 100 characters are at least 50,000 bytes, enough for the file to reach well
    // beyond the range overwritten below.
    for (int i = 0; i < 500; ++i) prefs.setString("key" + std::to_string(i), std::string(100, 'x'));
    ASSERT_TRUE(prefs.save());
  }
  // Overwrite the middle of the file, after the header, as a bad disk would.
  {
    // Opening with both in and out keeps the existing contents; out alone would truncate the file
    // to nothing.
    std::fstream file(storeFile(), std::ios::in | std::ios::out | std::ios::binary);
    // The damage covers bytes 4196 to 12387. The file still starts with a valid SQLite header, so
    // looking at the header alone would not find it.
    file.seekp(4096 + 100);
    for (int i = 0; i < 8192; ++i) file.put(static_cast<char>(0xA5));
  }
  // A leftover write-ahead log could supply intact copies of the damaged pages and hide the
  // damage. remove simply returns false if the log is already gone.
  std::filesystem::remove(storeFile().string() + "-wal");
  LogCapture log;
  Preferences prefs(storeFile());
  EXPECT_FALSE(prefs.movedAsideTo().empty());
  EXPECT_TRUE(prefs.isPersistent());
  // Readable rows are not carried over: the new store starts empty.
  EXPECT_FALSE(prefs.hasKey("key1"));
}

// Files that pass the integrity check but are not a store this code wrote: each would hang
// start-up or the first save, so each is moved aside like a corrupt one.
TEST_F(PreferencesTest, ForeignSchemasAreMovedAsideBeforeAnyRowIsRead) {
  // A recursive query with no LIMIT or stopping condition, so it yields rows without end. Reading
  // it to completion never returns.
  const char* endless =
      "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT 'k' || x, 0, x FROM "
      "n";
  // The first case hangs a reader, since the "table" is a view over the endless query. The second
  // has plausible columns and reads normally, but its trigger runs the endless count on the first
  // insert. The third is harmless to read yet has the wrong columns.
  const std::string cases[] = {
      std::string("CREATE VIEW preferences AS ") + endless,
      std::string("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                  "NULL, value); CREATE TRIGGER spin BEFORE INSERT ON preferences BEGIN "
                  "SELECT count(*) FROM (") +
          endless + "); END;",
      "CREATE TABLE preferences (name TEXT, data BLOB)",
  };
  for (const auto& schema : cases) {
    // Each case needs an empty folder; otherwise it would find the store and the moved-aside file
    // of the case before it.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << schema;
    // Closed before Preferences opens the file, so no second connection holds it while it is
    // inspected and moved.
    sqlite3_close(db);

    LogCapture log;
    Preferences prefs(storeFile());
    EXPECT_TRUE(log.contains("is not a preference store")) << schema;
    EXPECT_FALSE(prefs.movedAsideTo().empty()) << schema;
    EXPECT_TRUE(std::filesystem::exists(prefs.movedAsideTo())) << "the foreign file is kept";
    prefs.setInt("after", 3);
    // A save that returns at all shows that the trigger from the second case did not come along
    // into the new store.
    EXPECT_TRUE(prefs.save()) << schema;
    EXPECT_EQ(Preferences(storeFile()).getInt("after"), 3) << schema;
  }
}

TEST_F(PreferencesTest, UnusableLocationFallsBackToMemory) {
  // A regular file where the store's folder should be: no store can be created there.
  { std::ofstream(folder_ / "not-a-folder") << "x"; }
  LogCapture log;
  // The parent of the store file is a regular file, so its folder cannot be created.
  Preferences prefs(folder_ / "not-a-folder" / "preferences.db");
  EXPECT_FALSE(prefs.isPersistent());
  EXPECT_TRUE(log.contains("memory only"));
  prefs.setInt("k", 1);
  EXPECT_EQ(prefs.getInt("k"), 1);
  // Memory-only mode still serves reads and writes, but save reports failure and the change stays
  // pending, so callers can tell that nothing was stored.
  EXPECT_FALSE(prefs.save());
  EXPECT_TRUE(prefs.hasUnsavedChanges());
}

TEST_F(PreferencesTest, StoreFileIsCreatedInMissingFolderWithWalJournal) {
  const auto nested = folder_ / "a" / "b" / "preferences.db";
  Preferences prefs(nested);
  prefs.setInt("k", 1);
  ASSERT_TRUE(prefs.save());
  EXPECT_TRUE(std::filesystem::exists(nested));
  // Checked while prefs is still open: SQLite normally deletes the -wal file when the last
  // connection closes.
  EXPECT_TRUE(std::filesystem::exists(nested.string() + "-wal"));
}

TEST_F(PreferencesTest, SaveRefusedByALockKeepsChangesForTheNextSave) {
  Preferences prefs(storeFile());
  prefs.setInt("k", 1);
  ASSERT_TRUE(prefs.save());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the write lock at once, where a plain BEGIN would wait for the first
  // statement that needs it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs.setInt("k", 2);
  {
    LogCapture log;
    EXPECT_FALSE(prefs.save());  // waits out the busy timeout first
    EXPECT_TRUE(log.contains("stay pending"));
  }
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  // Releases the lock; until then a further save would be refused as well.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again before this save. The 2 it writes is the change kept from the refused
  // attempt.
  EXPECT_TRUE(prefs.save());
  Preferences reopened(storeFile());
  EXPECT_EQ(reopened.getInt("k"), 2);
}

TEST_F(PreferencesTest, SaveWithNothingChangedIsANoOp) {
  Preferences prefs(storeFile());
  EXPECT_FALSE(prefs.hasUnsavedChanges());
  // With nothing to write, save counts as a success, so false can be taken to mean that changes
  // were not stored.
  EXPECT_TRUE(prefs.save());
  prefs.setInt("k", 1);
  EXPECT_TRUE(prefs.save());
  EXPECT_FALSE(prefs.hasUnsavedChanges());
}

}  // namespace
}  // namespace engine
