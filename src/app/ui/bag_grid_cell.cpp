/*
 * Fills one item cell of a grid from a layout file. The constructor binds the layout's controls
 * and hides the optional marks; refresh shows a piece of equipment, while the image, banner and
 * count setters serve other items. Each call changes only its own controls, so a reused cell keeps
 * whatever the others set before.
 */
#include "app/ui/bag_grid_cell.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/model/equipment.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr float kIconSide = 80;
constexpr std::int64_t kLargestExactCount = 10000;

}  // namespace

BagGridCell::BagGridCell()
    : CCSConNode("equipment_bag_item"),
      label_(controlAtPath<Label>(rootNode(), "Equipment_Level_zebtxwd")),
      equipIcon_(controlAtPath<Sprite>(rootNode(), "Equipment_IM")),
      border_(controlAtPath<Sprite>(rootNode(), "Equipment_Bg")),
      banner_(controlAtPath<Sprite>(rootNode(), "IMG_For_Pet")),
      count_(controlAtPath<Label>(rootNode(), "Item_Count_zebtxwd")),
      tipslock_(controlAtPath(rootNode(), "IMG_For_Locker")),
      strengthenlevel_(controlAtPath<Sprite>(rootNode(), "Equipment_Strengthen_Level")) {
  setTag(CONTENT_TAG);
  // The qualified name calls Node's own setSize, whatever a class in between may define.
  Node::setSize({DesignWidth, DesignHeight});
  equipIcon_.setZOrder(2);
  for (Node* mark :
       std::initializer_list<Node*>{&banner_, &count_, &tipslock_, &strengthenlevel_}) {
    mark->setVisible(false);
  }
}

// The count and the banner are not touched here.
void BagGridCell::refresh(const Equipment& piece) {
  label_.setText(fmt::format("{}级", piece.level));
  equipIcon_.setImage(piece.getImage());
  border_.setImage(getEquipFrame(piece.quality, piece.suit));
  tipslock_.setVisible(piece.lock);
  strengthenlevel_.setVisible(piece.strengthlevel > 0);
  // Level 0 has no picture to choose: the mark is hidden and keeps its old one.
  if (piece.strengthlevel > 0) strengthenlevel_.setImage(EQUIPSTRENGCOUNT(piece.strengthlevel));
}

void BagGridCell::setBanner(bool visible, bool got) {
  banner_.setVisible(visible);
  if (!visible) return;
  banner_.setImage(ROOT_DIRECTORY +
                   (got ? "Pet_HandBookPage_getpet.png" : "Pet_HandBookPage_Nogetpet.png"));
}

void BagGridCell::setNormalImage(const std::string& image) {
  equipIcon_.setGrey(false);
  equipIcon_.setImage(image);
  const auto [width, height] = equipIcon_.imageSize();
  // The longer side becomes 80 and the proportions stay: 160 by 40 shrinks to 80 by 20, and 40 by
  // 20 grows to 80 by 40. The 1 in the maximum prevents a division by zero for an image without a
  // size.
  const float fit = kIconSide / std::max({width, height, 1.f});
  equipIcon_.setSize({width * fit, height * fit});
}

void BagGridCell::setGrayImage(const std::string& image) {
  // The grey stays until setNormalImage clears it. Unlike there, the icon is not fitted to 80
  // points.
  equipIcon_.setGrey(true);
  equipIcon_.setImage(image);
}

void BagGridCell::setCount(std::int64_t count) {
  // Exactly 10000 is still written out as "x10000". Above that the thousands are cut, not rounded:
  // 12999 gives "x12k".
  count_.setText(count > kLargestExactCount ? fmt::format("x{}k", count / 1000)
                                            : fmt::format("x{}", count));
  // Nothing in this class hides the count again once it has been set.
  count_.setVisible(true);
}

}  // namespace vaxo
