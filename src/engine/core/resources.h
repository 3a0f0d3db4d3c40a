#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/service.h"

namespace vaxo {

/// Finds resource files by their paths below one root folder, and never outside it: names of
/// pictures also come from servers and other players.
class Resources : public Service<Resources> {
 public:
  /// The folder "res" beside the running program.
  static std::filesystem::path defaultRoot();

  explicit Resources(std::filesystem::path root = defaultRoot());

  /// Also searches this folder below the root. False when it was searched already.
  bool addSearchPath(std::string_view folder);
  void removeSearchPath(std::string_view folder);

  /// The file's path relative to the root, which finds it whatever the search paths are later.
  std::optional<std::string> resolve(std::string_view path) const;
  /// The file's place on the disk.
  std::optional<std::filesystem::path> locate(std::string_view path) const;

  std::optional<std::string> read(std::string_view path) const;
  /// Nothing, and a log line that names the file, when it is missing or not JSON.
  std::optional<Json> readJson(std::string_view path) const;

 private:
  std::filesystem::path root_;
  std::vector<std::filesystem::path> searchPaths_{""};
};

}  // namespace vaxo
