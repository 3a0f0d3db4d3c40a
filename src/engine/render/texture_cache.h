#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/service.h"
#include "engine/render/image_recipes.h"
#include "engine/render/texture.h"

namespace vaxo {

/// How a picture is to be shown.
struct ImageStyle {
  /// The size to stretch it to; its own when absent.
  std::optional<Size> size;
  /// The stretching centre of a nine-slice picture, from its top left; when empty, the middle
  /// third.
  std::optional<Rect> nineSlice;
  bool grey = false;
  Color tint = kWhite;

  bool operator==(const ImageStyle&) const = default;
};

/// Shares textures between the nodes that show the same thing and keeps their pixels in a bound.
class TextureCache : public Service<TextureCache> {
 public:
  /// A picture by resource path, or an atlas frame by "#" and its name. A missing or broken one is
  /// reported and gives null.
  TexturePtr image(std::string_view name, const ImageStyle& style = {});

  /// Makes the frames of an atlas known. Its file is JSON: {"image": a path, "frames": {name:
  /// [x, y, width, height]}}, measured from the image's top left.
  void loadAtlas(std::string_view path);

  /// The texture under `key`, made by `make` when there is none. It is forgotten soon after the
  /// last node lets go of it.
  TexturePtr shared(const std::string& key, const std::function<Texture()>& make);

  /// Drops the pixels shown longest ago until `budget` holds; never those shown in `frame`.
  void trim(std::size_t budget, std::uint64_t frame);
  std::size_t bytes() const;

 private:
  struct Entry {
    TexturePtr texture;
    /// Pictures stay when unused, because reading them again is slow.
    bool kept = false;
  };

  std::optional<ImageSource> findSource(std::string_view name) const;
  TexturePtr insert(const std::string& key, Texture texture, bool kept);
  void forgetUnused();

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, ImageSource> frames_;
  int insertedSinceSweep_ = 0;
};

}  // namespace vaxo
