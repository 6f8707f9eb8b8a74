/*
 * Runs SQL on an SQLite connection through a statement that frees itself; values must be bound
 * before the first step.
 */
#include "engine/assets/PreferencesSql.h"

namespace engine::sql {

Statement::Statement(sqlite3* db, std::string_view text) {
  sqlite3_stmt* raw = nullptr;
  prepareCode_ = sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &raw, nullptr);
  statement_.reset(raw);
  // Blank or comment-only text prepares with SQLITE_OK and no statement, so it is turned into an
  // error here.
  if (prepareCode_ == SQLITE_OK && raw == nullptr) prepareCode_ = SQLITE_ERROR;
}

void Statement::bindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before the statement is
  // stepped.
  sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

void Statement::bindInt(int index, long long value) {
  sqlite3_bind_int64(statement_.get(), index, value);
}

void Statement::bindDouble(int index, double value) {
  sqlite3_bind_double(statement_.get(), index, value);
}

int Statement::step() { return ok() ? sqlite3_step(statement_.get()) : prepareCode_; }

int execute(sqlite3* db, std::string_view text) {
  Statement statement(db, text);
  if (!statement.ok()) return statement.prepareCode();
  int code = statement.step();
  while (code == SQLITE_ROW) code = statement.step();
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace engine::sql
