/*
 * Builds the defend war's page from a newly requested record and handles what the player does
 * there. openDefendWar opens the page only when that record arrives. Purchases and fights ask for
 * confirmation first, while a claim is sent at once. Server answers are bound to game_logic rather
 * than to the page, so gains still reach the player after the page is closed. A one-second
 * countdown, restarted from activityInfo.picked, tells when charms can be claimed again.
 */
#include <fmt/core.h>

#include "app/config/gift_hours.h"
#include "app/config/item_ids.h"
#include "app/config/page_info.h"
#include "app/config/pictures.h"
#include "app/config/text_helpers.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/activities/defend_rank_page.h"
#include "app/pages/activities/defend_war.h"
#include "app/pages/activities/gain_notices.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/ccs_node.h"
#include "app/ui/msg_box.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

struct CharmPurchase {
  std::int64_t diamonds;
  int charms;
  const char* exchange;
};

// The role must hold at least this many charms; activity goes to setNextFight and use to the usage
// report.
struct DarkFight {
  int charms;
  const char* activity;
  const char* use;
};

// Static lifetime matters here: the confirmation in challengeDark_ keeps a reference to the fight
// after the call has returned.
constexpr DarkFight kLowFight{1, "defend_low", "kDarkBoss_Low"};
constexpr DarkFight kHighFight{2, "defend_high", "kDarkBoss_High"};

std::string charmName() { return app->qz.getNameByQZ(item::kTeleportCharm); }

/// Adds what came to the bag where the role has that item already; false when it has none.
bool addToBag(const Rewards& gains) {
  bool found = false;
  // The |= operator evaluates its right side even when found is already true, so gains after the
  // first match are added too.
  for (const RewardEntry& gain : gains) found |= app->player->addProertyNum(gain.QZID, gain.COUNT);
  return found;
}

/// The defend war: the daily charm, buying charms, the two fights against the dark pet, the
/// ranking and, once the fighting is over, the final reward.
class ActivityDefendWarPage : public CCSNode {
 public:
  explicit ActivityDefendWarPage(DefendInfoRecord info)
      : CCSNode("activity_defendWar_page", kDimmed), activityInfo(info) {
    helpButton(PAGE_INFO("defendwarpage"));
    onClick(control("Btn_Back"), "cancel", [this] { close(); });
    onClick(control("Btn_Rank"), openDefendRanking);
    onClick(control("Btn_Claim"), [this] { claimCharms(); });
    // The prices are repeated by hand in the labels that updateUI_ sets, x100 and x700, so change
    // both together. Ten charms cost 70 diamonds each instead of 100.
    onClick(control("Btn_Buy_One"), [this] { buy_30309({100, 1, "BUY_TRANS_01"}); });
    onClick(control("Btn_Buy_Ten"), [this] { buy_30309({700, 10, "BUY_TRANS_10"}); });
    onClick(control("Btn_Low_Fight"), [this] { challengeDark_(kLowFight); });
    onClick(control("Btn_High_Fight"), [this] { challengeDark_(kHighFight); });
    onClick(control("Btn_Final_Reward"), [] { claimDefendFinalReward(true); });
  }

  void updateUI_() override {
    const Player& player = *app->player;
    const bool over = defendWarIsOver(player);
    for (const char* part : {"Panel_Fight", "Panel_Battle"}) control(part).setVisible(!over);
    for (const char* part : {"Panel_Reward", "Btn_Final_Reward"}) control(part).setVisible(over);

    control<Sprite>("IMG_VIP").setImage(VIPICON(player.vip));
    control<Sprite>("IMG_Role").setImage(player.getRoleIconImage());
    auto& level = control<Label>("tx_Level");
    level.setText(fmt::format("{} 转 {} 级", player.reincarnation, player.getCurLevel()));
    level.setColor(REIN_TXT_COLOR(player.reincarnation));
    if (over) control<Label>("tx_Rank").setText(defendRankText(activityInfo.bonus));
    control<Label>("tx_Honor").setText(fmt::format("保卫荣耀值:{}", activityInfo.myhonor));
    control<Label>("Btn_Buy_One_Price").setText("x100");
    control<Label>("Btn_Buy_Ten_Price").setText("x700");
    control<Button>("Btn_Claim").setTitle("领取传送符");
    updateScheduler();
  }

  void close() override {
    countdown_.cancel();
    CCSNode::close();
  }

 private:
  void updateScheduler() {
    // Both updateUI_ and a claim come here, so a running countdown is stopped before another
    // starts.
    countdown_.cancel();
    left_ = getDisTime(Clock::current().now(), activityInfo.picked);
    if (left_ == 0) return timeLabel_.setText("领取传送符");
    timeLabel_.setText(timeFormatBySec(left_));
    countdown_ = every(1, [this] {
      // From left_ = 3 the ticks show 2, then 1, and the third one shows the ready text and stops
      // the timer.
      if (--left_ > 0) return timeLabel_.setText(timeFormatBySec(left_));
      timeLabel_.setText("可以领取了");
      countdown_.cancel();
    });
  }

  void claimCharms() {
    app->player->serverForDefendDailyReward(
        app->game_logic->whileAlive([page = whileAlive([this](int picked) {
                                       activityInfo.picked = picked;
                                       updateScheduler();
                                     })](Result<Json> answer) {
          if (!answer) return app->showNotic(answer.error());
          const DefendDailyRewardAnswer claimed = readDefendDailyReward(*answer);
          if (claimed.ret) {
            announceGains(*claimed.ret);
            if (!addToBag(*claimed.ret)) app->game_logic->refreshRoleData();
          }
          page(claimed.picked);
        }));
  }

  void buy_30309(CharmPurchase purchase) {
    const std::string question = fmt::format("是否确认花费{}钻石购买{}个【{}】？",
                                             purchase.diamonds, purchase.charms, charmName());
    confirmPayment(*this, question, [purchase] {
      // Checked when the player confirms, since the balance may have changed while the question
      // was open.
      if (app->player->dcoin < purchase.diamonds) return;
      app->player->callExcByName(
          purchase.exchange, app->game_logic->whileAlive([purchase](Result<Rewards> gains) {
            if (!gains) return app->showNotic(gains.error());
            AnalyseModule::onPurchase("k_Buy30309_" + std::to_string(purchase.charms), 1,
                                      static_cast<double>(purchase.diamonds));
            announceGains(*gains);
            // The local balance drops only after a successful answer, and before the check for
            // empty gains, so the price counts even when nothing is listed.
            app->player->dcoin -= purchase.diamonds;
            if (gains->empty()) return;
            if (!app->player->addProertyNum(gains->front().QZID, gains->front().COUNT)) {
              app->game_logic->refreshRoleData();
            }
          }),
          Gains::kOptional);
    });
  }

  void challengeDark_(const DarkFight& fight) {
    const std::int64_t held = app->player->getProertyNumByQZID(item::kTeleportCharm);
    // With 1 charm held the low fight passes, while the high one, which needs 2, shows the notice.
    if (held < fight.charms) {
      // Both buttons only close it: the purchase buttons stand beside the fight buttons.
      showNewPage<MsgBox>(MsgBox::Options{
          .msg = fmt::format("你的【{}】不足，快去购买吧！", charmName()), .money = true});
      return;
    }
    const std::string question = fmt::format(
        "你是否确认花费【{} X "
        "{}]】去挑战黑暗魔宠？\n(挑战黑暗魔宠可获得Vaxo荣誉值)\n(当前剩余{}:{})",
        charmName(), fight.charms, charmName(), held);
    confirm(*this, question, [this, &fight] {
      // When the fight cannot be set, the page stays open and no use is reported.
      if (!app->battle->setNextFight(FightType::DARKBOSS, std::nullopt, fight.activity)) return;
      AnalyseModule::onUse(fight.use);
      close();
      app->game_logic->ShowPage(TabId::battle_page);
    });
  }

  DefendInfoRecord activityInfo;
  std::int64_t left_ = 0;
  Label& timeLabel_ = control<Label>("tx_Time");
  Timer countdown_;
};

}  // namespace

void routes::openDefendWar() {
  app->player->serverForDefendMyInfo(app->game_logic->whileAlive([](Result<Json> answer) {
    if (!answer) return app->showNotic(answer.error());
    showNewPage<ActivityDefendWarPage>(readDefendInfo(*answer));
  }));
}

}  // namespace vaxo
