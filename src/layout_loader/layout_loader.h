#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace vaxo {

struct LoadedLayout {
  /// Null when the file can't be used; the log says why.
  std::unique_ptr<Node> root;
  /// The file's design size, or the canvas when its root adapts to the screen.
  Size size;
};

/// Builds the node tree that a layout file describes. It keeps nothing between loads.
///
/// | class in the file               | node         |
/// |---------------------------------|--------------|
/// | ImageView, Sprite, Scale9Sprite | `Sprite`     |
/// | TextField                       | `EditBox`    |
/// | LabelBMFont, LabelAtlas         | `GlyphLabel` |
///
/// Node, Panel, Label, Button, CheckBox, Slider, LoadingBar, ScrollView, ListView and PageView
/// become the classes of those names.
class LayoutLoader {
 public:
  /// `path` is a resource path. Images may be named relative to its folder.
  static LoadedLayout load(std::string_view path);
};

}  // namespace vaxo
