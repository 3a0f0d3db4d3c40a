#include <algorithm>

#include "app/config/page_info.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/activityintro_item.h"
#include "app/pages/activities/calendars.h"
#include "app/pages/activities/gift_intro_page.h"
#include "app/routes.h"
#include "app/ui/ccs_node.h"
#include "engine/scene/label.h"
#include "engine/widgets/list_view.h"

namespace vaxo {
namespace {

BenefitStatus rewardIf(bool due) { return due ? BenefitStatus::kReward : BenefitStatus::kReady; }

/// The welfare page: the role's daily rewards, those that wait first.
class GiftPage : public CCSNode {
 public:
  GiftPage() : CCSNode("gift_page", kDimmed) {
    closeButton("Btn_Back");
    helpButton(PAGE_INFO("giftpage"));
  }

  void updateUI_() override {
    title_.setText(app->onReviewServer() ? "每日福利多多，记得常来看看哦！"
                                         : "每天6点开始可以领取今天的钻石福利哦!");
    updateList_();
  }

 private:
  void updateList_() {
    std::vector<BenefitRow> rows = welfareRows(*app->player);
    std::ranges::stable_partition(
        rows, [](const BenefitRow& row) { return row.status == BenefitStatus::kReward; });

    list_.removeAllItems();
    for (const BenefitRow& row : rows) {
      if (row.status == BenefitStatus::kFinish) continue;
      list_.addItem(std::make_unique<ActivityintroItem>(row));
    }
    list_.reload();
  }

  std::vector<BenefitRow> welfareRows(const Player& player) {
    const bool isNewcomer = player.day7count < kNewcomerDays;
    return {
        calendarRow(GiftIntroType::remain, "ICON_Retained_Gift.png",
                    "每日新手福利\n专为新手准备的神秘奖励",
                    isNewcomer ? rewardIf(player.day7reward > 0) : BenefitStatus::kFinish),
        calendarRow(GiftIntroType::sign, "ICON_Sign_Gift.png", "每日签到福利\n奖励请查看活动详情",
                    rewardIf(player.cansign > 0)),
    };
  }

  BenefitRow calendarRow(GiftIntroType type, std::string icon, std::string info,
                         BenefitStatus status) {
    const Callback relist = whileAlive([this] { updateList_(); });
    return {.icon = std::move(icon),
            .info = std::move(info),
            .status = status,
            .ready_cb = [type] { showGiftIntroPage(type); },
            .reward_cb = [type, relist] { showGiftIntroPage(type, relist); }};
  }

  Label& title_ = control<Label>("tx_Gift_Mes_01");
  ListView& list_ = control<ListView>("List_Welfare");
};

}  // namespace

void routes::openGiftPage() { showNewPage<GiftPage>(); }

}  // namespace vaxo
