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
  /// Some six screens at one pixel per point: the hub, the battle tab and a page or two between
  /// them. Beyond it, the pixels shown longest ago are made again when next needed.
  static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;
  /// A closed page's pictures stay this long, so that one opened again soon is drawn at once.
  static constexpr double kClosedPageSeconds = 60;

  explicit TextureCache(std::size_t budget = kDefaultBudget) : budget_(budget) {}

  /// A picture by resource path, or an atlas frame by "#" and its name. A missing or broken one is
  /// reported and gives null.
  TexturePtr image(std::string_view name, const ImageStyle& style = {});

  /// Makes the frames of an atlas known. Its file is JSON: {"image": a path, "frames": {name:
  /// [x, y, width, height]}}, measured from the image's top left.
  void loadAtlas(std::string_view path);

  /// The texture under `key`, made by `make` when there is none. It is forgotten soon after the
  /// last node lets go of it.
  TexturePtr shared(const std::string& key, const std::function<Texture()>& make);

  /// After a frame has been drawn: lets go of what closed pages showed, and of the pixels shown
  /// longest ago beyond the budget, but never of those that `frame` shows.
  void tidy(std::uint64_t frame);
  /// Drops the pixels shown longest ago until `budget` holds; never those shown in `frame`.
  void trim(std::size_t budget, std::uint64_t frame);
  std::size_t bytes() const;

 private:
  struct Entry {
    TexturePtr texture;
    /// Pictures stay known when unused, because finding their files again is slow; their pixels
    /// go with the pages that showed them.
    bool kept = false;
    /// How many other entries are made from this one, and hold it for that.
    int sources = 0;
    /// The frame time since which no node has held it.
    std::optional<double> unheldSince;

    bool held() const { return texture.use_count() > 1 + sources; }
  };

  std::optional<ImageSource> findSource(std::string_view name) const;
  TexturePtr insert(const std::string& key, Texture texture, bool kept);
  void forgetUnused();
  void forgetClosedPages(double now);

  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, ImageSource> frames_;
  std::size_t budget_;
  int insertedSinceSweep_ = 0;
  double lastLookForClosed_ = 0;
};

}  // namespace vaxo
