#include "app/pages/activities/activityintro_item.h"

#include "app/config/config.h"
#include "engine/widgets/button.h"

namespace vaxo {

ActivityintroItem::ActivityintroItem(const BenefitRow& row) : CCSConNode("activityintro_item") {
  control<Sprite>("ICON_Gift").setImage(ROOT_DIRECTORY + row.icon);
  control<Label>("tx_Gift_Info").setText(row.info);

  auto& button = control<Button>("Btn_Get_Gift");
  const bool waits = row.status == BenefitStatus::kReward;
  button.setTitle(waits ? "领取奖励" : row.btntxt);
  button.setImage(ButtonState::kNormal,
                  waits ? "UI_RE/public_047_red_up.png" : "UI_RE/public_047_up.png");
  button.setImage(ButtonState::kPressed,
                  waits ? "UI_RE/public_048_red_over.png" : "UI_RE/public_048_over.png");
  onClick(button, [action = waits ? row.reward_cb : row.ready_cb] {
    if (action) action();
  });
}

}  // namespace vaxo
