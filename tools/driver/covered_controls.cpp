/*
 * Finds the touchable nodes under a given one in a flat list that is in drawing order. Nodes after
 * the cover decide whether it is itself hidden, and nodes before it are the candidates. Ancestry
 * is judged by name alone.
 */
#include "driver/covered_controls.h"

#include <algorithm>

namespace vaxo {
namespace {

bool encloses(const Rect& outer, const Rect& inner) { return outer.intersection(inner) == inner; }

bool isBelow(const ScreenNode& node, const ScreenNode& ancestor) {
  return std::ranges::count(node.ancestors, ancestor.name) > 0;
}

/// Pictures and colour layers are drawn over what is beneath; a bare group or panel may not be.
bool paints(const ScreenNode& node) {
  return node.image || node.kind == "ColorLayer" || node.kind == "GradientLayer";
}

}  // namespace

std::vector<ScreenNode> controlsCoveredBy(const std::vector<ScreenNode>& screen,
                                          const Selector& cover) {
  const auto found = std::ranges::find_if(
      screen.rbegin(), screen.rend(), [&](const ScreenNode& node) { return cover.matches(node); });
  if (found == screen.rend()) return {};
  const ScreenNode& top = *found;
  // A reverse iterator's base is one past its element: for a cover at index 4 this is index 5, and
  // std::prev below leads back to 4, which ends the candidates.
  const auto drawnAfter = found.base();

  const bool hidden = std::any_of(drawnAfter, screen.end(), [&](const ScreenNode& node) {
    return !isBelow(node, top) && paints(node) && encloses(node.rect, top.rect);
  });
  if (hidden) return {};

  std::vector<ScreenNode> covered;
  std::copy_if(screen.begin(), std::prev(drawnAfter), std::back_inserter(covered),
               [&](const ScreenNode& node) {
                 // A container of the cover would meet it without being beneath it, so ancestors
                 // are left out.
                 return node.touchable && !isBelow(top, node) && !isBelow(node, top) &&
                        !node.rect.intersection(top.rect).empty();
               });
  return covered;
}

}  // namespace vaxo
