#include "engine/store/settings.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/store/private_folder.h"

namespace vaxo {

namespace fs = std::filesystem;

namespace {

constexpr auto kFileName = "settings.db";
constexpr int kBusyTimeoutMs = 500;

/// A locked or unwritable file is in good order and must not be taken from its other user.
bool meansDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode();
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

void setAside(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code absent;
    fs::rename(file.string() + suffix, file.string() + ".damaged" + suffix, absent);
  }
}

}  // namespace

Settings::Settings(const fs::path& profile) {
  const fs::path file = profile / kFileName;
  try {
    makePrivateFolder(profile);
    try {
      load(file);
    } catch (const SQLite::Exception& error) {
      if (!meansDamage(error)) throw;
      log::warn("{} is damaged ({}) and was set aside", file.string(), error.what());
      setAside(file);
      load(file);
    }
  } catch (const std::runtime_error& error) {
    log::warn("settings won't be saved to {}: {}", file.string(), error.what());
  }
}

Settings::~Settings() { flush(); }

void Settings::load(const fs::path& file) {
  createPrivateFile(file);
  auto database = std::make_unique<SQLite::Database>(
      file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
  // With a write-ahead log a commit doesn't wait for the disk, so a flush costs no frame.
  database->exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID");
  values_.clear();
  for (SQLite::Statement rows(*database, "SELECT key, value FROM settings"); rows.executeStep();) {
    values_[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
  }
  database_ = std::move(database);
}

std::string Settings::getString(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? "" : found->second;
}

std::int64_t Settings::getInt(std::string_view key) const {
  return wholePart(parseNumber(getString(key)).value_or(0));
}

bool Settings::getBool(std::string_view key) const { return getString(key) == "true"; }

void Settings::setString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = value;
  unsaved_.emplace(key);
}

void Settings::setInt(std::string_view key, std::int64_t value) {
  setString(key, std::to_string(value));
}

void Settings::setBool(std::string_view key, bool value) {
  setString(key, value ? "true" : "false");
}

void Settings::flush() {
  if (!database_ || unsaved_.empty()) return;
  try {
    SQLite::Transaction transaction(*database_);
    SQLite::Statement write(*database_, "REPLACE INTO settings (key, value) VALUES (?, ?)");
    for (const std::string& key : unsaved_) {
      write.bind(1, key);
      write.bind(2, values_.at(key));
      write.exec();
      write.reset();
    }
    transaction.commit();
    unsaved_.clear();
  } catch (const SQLite::Exception& error) {
    log::warn("settings could not be saved: {}", error.what());
  }
}

}  // namespace vaxo
