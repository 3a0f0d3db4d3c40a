#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace vaxo::server {

/// A statement with `values` bound to its "?", ready for `executeStep`.
template <typename... Values>
SQLite::Statement query(SQLite::Database& db, const char* sql, const Values&... values) {
  SQLite::Statement statement(db, sql);
  if constexpr (sizeof...(values) > 0) SQLite::bind(statement, values...);
  return statement;
}

/// Runs a statement that gives no rows, and returns how many it changed.
template <typename... Values>
int execute(SQLite::Database& db, const char* sql, const Values&... values) {
  return query(db, sql, values...).exec();
}

}  // namespace vaxo::server
