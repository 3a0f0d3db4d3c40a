#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vaxo {

/// A node that the player can see, as it was when the screen was read.
struct ScreenNode : NodeContent {
  std::string name;
  int tag = 0;
  /// Where it can be seen and touched: its box, less what the clips of its ancestors, such as a
  /// list's, hide. A node may still reach past the edge of the canvas.
  Rect rect;
  /// The names of the nodes around it, outermost first.
  std::vector<std::string> ancestors;
  /// A tap here would do something, as on a button, an edit box or a row that listens.
  bool touchable = false;
};

/// Picks nodes by name, tag or whole text: `"Btn_Back"`, `1364`, `byText("确定").in("msg_box")`.
struct Selector {
  Selector() = default;
  Selector(const char* nodeName) : name(nodeName) {}
  Selector(std::string nodeName) : name(std::move(nodeName)) {}
  Selector(int nodeTag) : tag(nodeTag) {}

  /// Only below a node of that name.
  Selector in(std::string ancestorName) const;
  bool matches(const ScreenNode& node) const;
  std::string describe() const;

  std::optional<std::string> name;
  std::optional<int> tag;
  std::optional<std::string> text;
  std::optional<std::string> ancestor;
};

Selector byText(std::string text);

/// Every visible node of the running scene that is at least partly in view, in drawing order. A
/// node that a clip hides whole is not among them.
std::vector<ScreenNode> readScreen();

/// How many nodes the running scene holds, seen or not.
std::size_t countNodes();

}  // namespace vaxo
