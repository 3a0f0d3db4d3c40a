#pragma once

#include <string>

#include "engine/render/texture_cache.h"
#include "engine/scene/node.h"

namespace vaxo {

/// A picture, anchored at its centre. It is as large as its image until it is given a size; from
/// then on every image is stretched to that.
class Sprite : public Node {
 public:
  /// `image` is a resource path, "#" and an atlas frame's name, or empty for none.
  explicit Sprite(std::string image = "");

  const std::string& image() const { return image_; }
  void setImage(std::string image);
  /// The image's own size; zero without one.
  Size imageSize() const { return imageSize_; }

  void setSize(Size size) override;
  /// Takes each image's own size again.
  void useImageSize();
  /// Stretches only this part of the image, measured from its top left; when it is empty, the
  /// middle third.
  void setNineSlice(Rect center = {});
  void setGrey(bool grey);
  /// Multiplies the image's colours.
  void setTint(Color tint);
  void setFlipped(bool horizontally, bool vertically = false);

  NodeContent content() const override;

 protected:
  void draw(const Painter& painter) const override;

 private:
  void refresh();

  std::string image_;
  Size imageSize_;
  ImageStyle style_;
  /// Found when first drawn, so that setting a sprite up makes no textures on the way.
  mutable TexturePtr texture_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace vaxo
