#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace vaxo::layout {

/// Finds the images and fonts of one layout file. While it lives, the file's folder is on the
/// resource search path.
class LayoutAssets {
 public:
  /// `textures` lists the atlases that the file uses.
  LayoutAssets(std::string_view file, const Json& textures);
  LayoutAssets(const LayoutAssets&) = delete;
  LayoutAssets& operator=(const LayoutAssets&) = delete;
  ~LayoutAssets();

  const std::string& file() const { return file_; }
  bool usesAtlases() const { return usesAtlases_; }

  /// An image reference as widgets take it; empty for no image.
  std::string transResName(const Json& reference);
  /// The path by which a file is still found after the load. One that is not found stays as it is.
  const std::string& resolve(const std::string& path);

 private:
  void loadAtlas(const std::string& path);

  std::string file_;
  std::optional<std::string> addedFolder_;
  bool usesAtlases_;
  /// A file names the same few things many times, and each lookup asks the disk.
  std::map<std::string, std::string> resolved_;
  std::set<std::string> loadedAtlases_;
};

}  // namespace vaxo::layout
