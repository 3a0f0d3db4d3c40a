#pragma once

#include <string>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

/// The exact room of a layout's area that stretches with the screen, in the page's coordinates. The
/// area itself can only grow in proportion, so the layout marks its true bottom with a second node.
inline Rect roomOf(const CCSConNode& page, const std::string& area) {
  const Rect box = page.control(area).worldRect();
  const float bottom = page.control(area + "_Bottom").worldRect().y;
  return Rect::around(page.worldToLocal({box.center().x, (bottom + box.top()) / 2}),
                      {box.width, box.top() - bottom});
}

}  // namespace vaxo
