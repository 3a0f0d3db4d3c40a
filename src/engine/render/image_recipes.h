#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace vaxo {

/// A picture file, or one frame of an atlas.
struct ImageSource {
  std::string name;
  std::filesystem::path file;
  Size fileSize;
  /// The part of the file that is the picture, in points from its top left.
  Rect frame;
};

/// The picture, stretched to whatever size is asked for.
Texture::Recipe pictureRecipe(ImageSource source);

/// `picture` at `size` with its corners unstretched. `center` is measured from its top left; when
/// empty it is the middle third.
Texture::Recipe nineSliceRecipe(TexturePtr picture, Rect center, Size size);

/// Runs from `from` to `to` in the given direction.
Texture::Recipe gradientRecipe(Color from, Color to, Vec2 direction);

}  // namespace vaxo
