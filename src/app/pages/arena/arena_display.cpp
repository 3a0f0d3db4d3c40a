/*
 * Sets pictures, texts and scales on nodes that the caller owns, so that portraits, levels, badges
 * and pet icons look the same wherever they are used.
 */
#include "app/pages/arena/arena_display.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/pictures.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr float kPortraitScale = 2.f / 3;
constexpr float kPetIconSide = 50;

}  // namespace

void showPortrait(Sprite& portrait, std::string image) {
  portrait.setImage(std::move(image));
  portrait.setScale(kPortraitScale);
}

void showLevel(Label& label, int level, int rebirths) {
  label.setText(fmt::format("{}级", level));
  label.setColor(REIN_TXT_COLOR(rebirths));
}

void showVipBadge(Sprite& badge, int vip) {
  badge.setVisible(vip >= 1 && vip <= kHighestVip);
  badge.setImage(VIPICON(vip));
}

void showPetIcon(Sprite& icon, std::string image) {
  icon.setImage(std::move(image));
  icon.useImageSize();
  // The longer side becomes 50, so a picture of 100 by 80 is scaled by 0.5 and keeps its shape.
  // The 1 in the maximum prevents a division by zero when there is no size.
  icon.setScale(kPetIconSide / std::max({icon.size().width, icon.size().height, 1.f}));
}

}  // namespace vaxo
