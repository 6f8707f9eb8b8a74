// The preference store opening a file of any bytes (first byte even), or a store whose rows
// come from the input (first byte odd): key, stored type and value per row.
#include "engine/assets/Preferences.h"

#include <sqlite3.h>

#include "fuzz/FuzzSupport.h"
#include "fuzz/Targets.h"

namespace {

void writeRows(const std::filesystem::path& file, std::string_view input) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db,
               "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
               "value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences VALUES (?, ?, ?)", -1, &insert,
                     nullptr);
  // Rows are split at 0xFF bytes; in each, byte 0 picks the stored type and the form of the
  // value, byte 1 the key length.
  std::size_t start = 0;
  while (start < input.size()) {
    std::size_t end = input.find('\xff', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view row = input.substr(start, end - start);
    start = end + 1;
    if (row.size() < 2) continue;
    const auto keyLength =
        std::min<std::size_t>(static_cast<unsigned char>(row[1]), row.size() - 2);
    const std::string_view key = row.substr(2, keyLength);
    const std::string_view value = row.substr(2 + keyLength);
    sqlite3_reset(insert);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, (row[0] & 0x7) - 2);
    switch ((row[0] >> 3) & 0x3) {
      case 0: {
        // Unsigned, so long values wrap instead of overflowing.
        std::uint64_t n = 0;
        for (char c : value) n = n * 257 + static_cast<unsigned char>(c);
        sqlite3_bind_int64(insert, 3, static_cast<sqlite3_int64>(n));
        break;
      }
      case 1:
        sqlite3_bind_double(insert, 3, static_cast<double>(value.size()) / 3.0 - 7.5);
        break;
      case 2:
        sqlite3_bind_text(insert, 3, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        break;
      default:
        sqlite3_bind_blob(insert, 3, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    sqlite3_step(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
}

}  // namespace

void fuzztarget::preferences(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::quietLogs();
  if (size == 0) return;
  const auto folder = fuzzsupport::freshScratch();
  const auto file = folder / "preferences.db";
  const std::string_view input = fuzzsupport::text(data + 1, size - 1);
  if (data[0] & 1)
    writeRows(file, input);
  else
    fuzzsupport::writeFile(file, input);
  engine::Preferences prefs(file);
  prefs.getInt("k");
  prefs.getString("k");
  prefs.setInt("written", 1);
  prefs.setString("k", "v");
  prefs.save();
}
