/*
 * Walks the running scene's tree and flattens it into a list of the nodes in view, which selectors
 * then pick from. The walk carries down each parent's transform and clips, so every rectangle
 * comes out in world coordinates and cut to what can be seen. The list is a copy, so it doesn't
 * follow later changes of the scene.
 */
#include "driver/screen_reader.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/scene/stage.h"

namespace vaxo {
namespace {

/// A node without extent, such as a group or an empty label, counts where it stands.
bool inView(const Rect& rect, const Rect& view) {
  return rect.empty() ? view.contains(rect.center()) : !rect.intersection(view).empty();
}

/// The part of the node that its ancestors' clips leave to be seen and touched.
Rect shownPart(const Rect& rect, const std::optional<Rect>& clip) {
  return rect.empty() || !clip ? rect : rect.intersection(*clip);
}

class Reader {
 public:
  std::vector<ScreenNode> nodes;

  /// `clip` is what the clipping ancestors leave, and `view` the same within the canvas.
  void visit(const Node& node, const Affine& parentToWorld, const Rect& view,
             const std::optional<Rect>& clip) {
    if (!node.visible()) return;
    const Affine toWorld = parentToWorld * node.toParent();
    const Rect rect = toWorld.apply(Rect::of(node.size()));
    // A parent that doesn't clip passes its view on unchanged, so a child can be found in view
    // even where the parent itself is outside it.
    const Rect childView = node.clips() ? view.intersection(rect) : view;
    const std::optional<Rect> childClip =
        node.clips() ? std::optional(shownPart(rect, clip)) : clip;
    const NodeContent content = node.content();

    const auto visitChildren = [&](bool beneath) {
      if (content.whole || childView.empty()) return;
      // The name is on the path only while the children are visited, so a node is never listed
      // among its own ancestors.
      ancestors_.push_back(node.name());
      for (const Node* child : node.childrenInDrawingOrder()) {
        if ((child->zOrder() < 0) == beneath) visit(*child, toWorld, childView, childClip);
      }
      ancestors_.pop_back();
    };
    // Children with a negative z-order lie beneath their parent, so they are recorded before it
    // and the others after it. With children at -1 and 0 the order is child, parent, child.
    visitChildren(true);
    if (inView(rect, view)) {
      nodes.push_back({content, node.name(), node.tag(), shownPart(rect, clip), ancestors_,
                       node.answersTouches()});
    }
    visitChildren(false);
  }

 private:
  std::vector<std::string> ancestors_;
};

std::size_t countBelow(const Node& node) {
  std::size_t count = 1;
  for (const auto& child : node.children()) count += countBelow(*child);
  return count;
}

}  // namespace

Selector Selector::in(std::string ancestorName) const {
  Selector narrower = *this;
  narrower.ancestor = std::move(ancestorName);
  return narrower;
}

bool Selector::matches(const ScreenNode& node) const {
  // A field that isn't set matches anything, so `Selector().in("GuideMask")` picks every node
  // below that one, at any depth.
  return (!name || name == node.name) && (!tag || tag == node.tag) &&
         (!text || text == node.text) &&
         (!ancestor || std::ranges::count(node.ancestors, *ancestor) > 0);
}

std::string Selector::describe() const {
  std::string words = "node";
  if (name) words += fmt::format(" named \"{}\"", *name);
  if (tag) words += fmt::format(" with tag {}", *tag);
  if (text) words += fmt::format(" with text \"{}\"", *text);
  if (ancestor) words += fmt::format(" in \"{}\"", *ancestor);
  return words;
}

Selector byText(std::string text) {
  Selector selector;
  selector.text = std::move(text);
  return selector;
}

std::vector<ScreenNode> readScreen() {
  Reader reader;
  reader.visit(runningScene(), {}, Rect::of(canvasSize()), std::nullopt);
  return std::move(reader.nodes);
}

std::size_t countNodes() { return countBelow(runningScene()); }

}  // namespace vaxo
