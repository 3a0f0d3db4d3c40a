#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace SQLite {
class Database;
}

namespace vaxo {

/// The persistent key-value settings of a profile. Passwords belong in the `SecretStore`.
///
/// Reads are served from memory. Nothing here fails: a damaged file is set aside, and where the
/// folder can't be written the settings last for this run only.
class Settings : public Service<Settings> {
 public:
  explicit Settings(const std::filesystem::path& profile);
  /// Saves what has not been flushed.
  ~Settings();

  /// An absent key reads as "", 0 or false.
  std::string getString(std::string_view key) const;
  std::int64_t getInt(std::string_view key) const;
  bool getBool(std::string_view key) const;

  void setString(std::string_view key, std::string_view value);
  void setInt(std::string_view key, std::int64_t value);
  void setBool(std::string_view key, bool value);

  /// Saves the writes so far, so that they survive the program being killed.
  void flush();

 private:
  void load(const std::filesystem::path& file);

  std::unique_ptr<SQLite::Database> database_;
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string> unsaved_;
};

}  // namespace vaxo
