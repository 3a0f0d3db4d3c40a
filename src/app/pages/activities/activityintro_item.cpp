/*
 * Fills one row from a BenefitRow and lets its status choose the button's title, look and action.
 * Everything is settled in the constructor, so a changed status needs a new row, which is how the
 * activity page rebuilds its lists.
 */
#include "app/pages/activities/activityintro_item.h"

#include "app/config/config.h"
#include "app/my_app.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

void setLook(Button& button, const char* normal, const char* pressed) {
  button.setImage(ButtonState::kNormal, normal);
  button.setImage(ButtonState::kPressed, pressed);
}

/// A row that can only say why there is nothing to do.
Callback saying(std::string notice) {
  return [notice = std::move(notice)] { app->showNotic(notice); };
}

}  // namespace

ActivityintroItem::ActivityintroItem(const BenefitRow& row)
    : CCSConNode("activityintro_item"), status_(row.status) {
  control<Sprite>("ICON_Gift").setImage(ROOT_DIRECTORY + row.icon);
  control<Label>("tx_Gift_Info").setText(row.info);

  auto& button = control<Button>("Btn_Get_Gift");
  Callback action;
  switch (row.status) {
    case BenefitStatus::kReward:
      button.setTitle("领取奖励");
      setLook(button, "UI_RE/public_047_red_up.png", "UI_RE/public_048_red_over.png");
      action = row.reward_cb;
      break;
    // This status and kRewarded set no pictures, so the button keeps those of the layout, and a
    // tap only shows a notice.
    case BenefitStatus::kUnfinished:
      button.setTitle("暂未完成");
      action = saying("暂未完成");
      break;
    case BenefitStatus::kRewarded:
      button.setTitle("已领取");
      action = saying("已领取");
      break;
    // Takes kReady, and also kFinish if a caller lists such a row.
    default:
      button.setTitle(row.btntxt);
      setLook(button, "UI_RE/public_047_up.png", "UI_RE/public_048_over.png");
      action = row.ready_cb;
      break;
  }
  onClick(button, [action = std::move(action)] {
    // A row may come without a callback for its status; calling an empty one would throw.
    if (action) action();
  });
}

}  // namespace vaxo
