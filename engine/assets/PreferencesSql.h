#pragma once

#include <sqlite3.h>

#include <memory>
#include <string_view>

namespace engine::sql {

// One prepared statement, finalised when it goes out of scope. Values are always bound, never
// pasted into the text.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view text);
  bool ok() const { return statement_ != nullptr; }
  int prepareCode() const { return prepareCode_; }
  sqlite3_stmt* get() const { return statement_.get(); }

  void bindText(int index, std::string_view text);
  void bindInt(int index, long long value);
  void bindDouble(int index, double value);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  int prepareCode_ = SQLITE_OK;
};

// Runs a statement without results; the SQLite result code.
int execute(sqlite3* db, std::string_view text);

}  // namespace engine::sql
