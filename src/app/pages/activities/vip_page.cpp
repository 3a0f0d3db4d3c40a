/*
 * Shows the player's own VIP progress beside a browser of levels, which lists either the
 * privileges or the daily reward of one level. The view and the browsed level are kept in
 * showIndex_ and vip_idx_; buttons change one of them and showLevel redraws from both. The texts
 * and the bar's figures come from vip_levels. A claim goes through the player model, and its
 * answer leads to a notice and a refresh of the role.
 */
#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/vip_levels.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"

namespace vaxo {
namespace {

enum class VipView { privileges = 1, reward = 2 };

/// What each VIP level grants, browsed level by level, and the day's VIP reward.
class VipPage : public CCSNode {
 public:
  // Browsing begins at the player's own level. That may be 0, which has no text; showView brings
  // it into range before it is drawn.
  VipPage() : CCSNode("vip_page", kDimmed), vip_idx_(app->player->vip) {
    onClick(control("Btn_Back"), [this] { close(); });
    helpButton(PAGE_INFO("vippage"));
    onClick(privilegeButton_, [this] { showView(VipView::privileges); });
    onClick(rewardButton_, [this] { showView(VipView::reward); });
    onClick(control("Btn_Prev"), [this] { browse(-1); });
    onClick(control("Btn_Next"), [this] { browse(+1); });
    onClick(control("Btn_Get"), [this] { claim(); });
  }

  void updateUI_() override {
    const Player& player = *app->player;
    control<Sprite>("IMG_VIP_Player").setImage(VIPICON(player.vip));
    const int target = vipTarget(player.vip);
    control<Label>("tx_VIP_Progress").setText(fmt::format("{}/{}", player.recharge, target));
    control<LoadingBar>("LoadingBar_VIP").setPercent(vipPercent(player.recharge, target));
    // The view hasn't changed here, so without `again` showView would return at once and leave the
    // headings, button pictures and level text undrawn.
    showView(showIndex_, /*again=*/true);
    // The dot needs both a VIP level and a reward still marked as due.
    dot_.setVisible(player.vip >= 1 && player.vipreward >= 1);
  }

 private:
  void showView(VipView view, bool again = false) {
    if (view == showIndex_ && !again) return;
    vip_idx_ = std::clamp(vip_idx_, 1, kHighestVip);
    showIndex_ = view;
    const bool privileges = view == VipView::privileges;
    control<Label>("tx_Heading").setText(privileges ? "VIP尊贵特权" : "VIP每日奖励");
    control<Label>("tx_Caption").setText(privileges ? "尊贵特权说明：" : "每日奖励展示：");
    for (Button* button : {&privilegeButton_, &rewardButton_}) {
      // True for the button whose view is shown: both comparisons agree for the privilege button
      // in the privilege view, and for the reward button in the other.
      const bool chosen = (button == &privilegeButton_) == privileges;
      const char* image = chosen ? "VAXO_ALL/UI_RE/public_070_over_low.png"
                                 : "VAXO_ALL/UI_RE/public_071_up_low.png";
      // Both states get the same picture, so the chosen tab doesn't change its look while it is
      // pressed.
      button->setImage(ButtonState::kNormal, image);
      button->setImage(ButtonState::kPressed, image);
    }
    showLevel();
  }

  void browse(int step) {
    vip_idx_ += step;
    // Browsing wraps at both ends: a step on from 15 makes 16 and shows 1, and a step back from 1
    // makes 0 and shows 15.
    if (vip_idx_ > kHighestVip) vip_idx_ = 1;
    if (vip_idx_ < 1) vip_idx_ = kHighestVip;
    showLevel();
  }

  void showLevel() {
    control<Sprite>("IMG_VIP_Browse").setImage(VIPICON(vip_idx_));
    const bool privileges = showIndex_ == VipView::privileges;
    control<Label>("tx_VIP_Text")
        .setText(vipLines(privileges ? PRIVILEGE(vip_idx_) : VIPGET(vip_idx_)));
  }

  /// The reward is announced, and the role fetched, also once the page has closed.
  void claim() {
    // Bound to the page, since it touches dot_, while the answer below is bound to game_logic. The
    // outer callback can therefore run without the page and still call this.
    const auto hideDot = whileAlive([this] { dot_.setVisible(false); });
    app->player->getVipReward(app->game_logic->whileAlive([hideDot](const Result<Rewards>& gains) {
      // A failed claim stops here, so the dot stays and the role isn't fetched again.
      if (!gains) return app->showNotic(gains.error());
      std::vector<NoticeLine> lines;
      for (const RewardEntry& gain : *gains) {
        // A gain whose template isn't found gets no line in the notice.
        if (const ItemTemplate* info = app->qz.getInfoByQZ(gain.QZID)) {
          lines.push_back(
              {fmt::format("获得 {} x{}", info->NAME, gain.COUNT), NoticeColor::YELLOW});
        }
      }
      app->showArrNotic(lines);
      app->game_logic->refreshRoleData();
      hideDot();
    }));
  }

  VipView showIndex_ = VipView::reward;
  int vip_idx_;
  // The references are bound after the CCSNode base is built and before the constructor's body
  // uses them.
  Button& privilegeButton_ = control<Button>("Btn_Privilege");
  Button& rewardButton_ = control<Button>("Btn_Reward");
  Node& dot_ = control("Reminder_VIP");
};

}  // namespace

void routes::openVipPage() { showNewPage<VipPage>(); }

}  // namespace vaxo
