/*
 * Attaches an effect to a layout node and plays it from construction on. `show` and `hide` change
 * the overlay's visibility and the animation together, so a hidden overlay doesn't keep animating.
 */
#include "app/ui/net_loading.h"

#include "app/ui/figures.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"

namespace vaxo {

NetLoading::NetLoading(std::uint8_t opacity)
    : CCSNode("net_loading", opacity),
      txtnotice_(control("tx_remind_Loading_zebtxwd")),
      title_(control<Label>("tx_loading")),
      armature_(control("Animation_Loading").addChild(effectArmature("Loading_Animation"))) {
  bg_.setVisible(false);
  txtnotice_.setVisible(false);
  armature_.play("Animation1");
  // Half the holder's size: in a node of 200 x 100 the effect sits at 100, 50.
  armature_.setPosition(armature_.parent()->size().center());
}

void NetLoading::setTitleString(std::string title) { title_.setText(std::move(title)); }

void NetLoading::showBackdrop() { bg_.setVisible(true); }

void NetLoading::show() {
  armature_.resume();
  setVisible(true);
}

void NetLoading::hide() {
  armature_.pause();
  setVisible(false);
}

}  // namespace vaxo
