/*
 * Turns the image and font references of a layout file into names that still work after the load,
 * and loads the atlases they need. The constructor puts the file's folder on the search path
 * before it loads the listed atlases, and the destructor takes it off, so lookups belong within
 * the object's life.
 */
#include "layout_loader/layout_assets.h"

#include "engine/core/resources.h"
#include "engine/render/texture_cache.h"

namespace vaxo::layout {
namespace {

constexpr int kAtlasFrame = 1;

}  // namespace

LayoutAssets::LayoutAssets(std::string_view file, const Json& textures)
    : file_(Resources::current().resolve(file).value_or(std::string(file))),
      usesAtlases_(!textures.items().empty()) {
  const std::string folder = std::filesystem::path(file_).parent_path();
  // If `addSearchPath` says no, nothing is noted and the destructor leaves the search path alone.
  if (Resources::current().addSearchPath(folder)) addedFolder_ = folder;
  for (const Json& atlas : textures.items()) loadAtlas(atlas.text().value_or(""));
}

LayoutAssets::~LayoutAssets() {
  if (addedFolder_) Resources::current().removeSearchPath(*addedFolder_);
}

void LayoutAssets::loadAtlas(const std::string& path) {
  if (!path.empty() && loadedAtlases_.insert(path).second) TextureCache::current().loadAtlas(path);
}

std::string LayoutAssets::transResName(const Json& reference) {
  const std::string path = reference["path"].text().value_or("");
  if (path.empty()) return "";
  loadAtlas(reference["plistFile"].text().value_or(""));
  // The `#` marks the name of a frame in an atlas, which is no path and so isn't resolved.
  return reference["resourceType"].toInt() == kAtlasFrame ? '#' + path : resolve(path);
}

const std::string& LayoutAssets::resolve(const std::string& path) {
  // A map's entries stay in place as others are added, so the returned reference holds for the
  // object's life. A failed lookup is remembered too, as the path itself.
  const auto [known, isNew] = resolved_.try_emplace(path);
  if (isNew) known->second = Resources::current().resolve(path).value_or(path);
  return known->second;
}

}  // namespace vaxo::layout
