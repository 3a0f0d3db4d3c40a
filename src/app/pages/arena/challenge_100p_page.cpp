/*
 * Runs the page of the hundred-floor tower: it shows the floor, the party and the opponents, and
 * offers a run, a revival or a VIP sweep. updateUI draws the floor from the player record at once
 * and fills in the teams when the venue answer comes. Starting a run only sets a flag, queues a
 * fight and switches to the battle page. Revival and sweep change the state through the player
 * model and then call updateUI again.
 */
#include <algorithm>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/battle_logic.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/arena/challenge_100p_gift_page.h"
#include "app/pages/arena/hundred_teams.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "app/ui/msg_box.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

/// The tower is drawn with a storey for every ten floors.
constexpr int kFloorsPerStorey = 10;
// Storeys count from 0, so ten of them end at 9.
constexpr int kTopStorey = 9;
constexpr int kSweepVip = 4;

std::vector<NoticeLine> sweepLines(const Rewards& rewards) {
  std::vector<NoticeLine> lines;
  for (const RewardEntry& reward : rewards) {
    const std::string name = app->qz.getNameByQZ(reward.QZID);
    // Rewards without a name, or with this placeholder name, are left out of the notice.
    if (name.empty() || name == "神秘物品") continue;
    lines.push_back({fmt::format("你速战获得 {}X {}", name, reward.COUNT), NoticeColor::YELLOW});
  }
  return lines;
}

void startRun() {
  BattleLogic& battle = *app->battle;
  battle.isStart100P = true;
  // The run's fight is queued only if an ordinary one would come next, so a special fight already
  // waiting keeps its turn.
  if (battle.nextfight() == FightType::NORMAL) battle.queueFight(FightType::k100P);
  app->game_logic->ShowPage(TabId::battle_page);
}

/// The tower of a hundred floors. Runs start here; the battle loop fights them.
class Challenge100pPage final : public TabPage {
 public:
  Challenge100pPage() : TabPage("challenge_100p_page") {
    control<Sprite>("Tower_Climber").setImage(app->player->getRoleIconImage());
    onClick(control("Btn_Start_100P_Challenge"), [this] { offerRun(); });
    onClick(control("Btn_Start_100P_Challenge_VIP"), [this] { offerSweep(); });
    onClick(control("Btn_Start_100P_Challenge_Gift"), openChallenge100pGift);
    onClick(control("Btn_Relive"), [this] { revive(); });
  }

  void updateUI(bool /*afterFight*/) override {
    showFloor(app->player->dayfloor.value_or(1));
    app->player->getVenueCache(whileAlive([this](const Result<Json>& answer) {
      if (!answer) return app->showNotic("请求数据失败");
      const VenueCache venue = readVenueCache(*answer);
      if (venue.role) {
        // An empty party isn't dead, so a role without a run can still start one. Until the first
        // answer isDead_ is false.
        isDead_ = venue.role->dead();
        party_.updatePlay(*venue.role);
      }
      // A side that wasn't read keeps what the page already shows, while an empty team is passed
      // on.
      if (venue.floor) opponents_.updateBoss(*venue.floor);
    }));
  }

 private:
  void showFloor(int cleared) {
    // The place shown is the next floor to fight: 45 cleared reads as floor 46.
    control<Label>("100P_Challenge_Place").setText(fmt::format("百人道场第{}层", cleared + 1));
    const float height = control("Tower_Track").size().height;
    Node& marker = control("Tower_Marker");
    // Whole tens count: 45 cleared gives storey 4, and the marker stands at 4/9 of the track. From
    // 90 on it stays at the top. Multiplying by the float height first keeps the fraction.
    const int storey = std::clamp(cleared / kFloorsPerStorey, 0, kTopStorey);
    marker.setPosition({marker.position().x, height * storey / kTopStorey});
  }

  void offerRun() {
    // A dead party is reported first, even if a run is already marked as started.
    if (isDead_) return app->showNotic("请先复活后再来挑战百人！");
    if (app->battle->isStart100P) return app->showNotic("你已经开启百人挑战！");
    confirm(*this,
            "你是否确定开启百人挑战？\n（开启时所带的装备和宠物会一直随着你征战，直至挑战失败）",
            startRun);
  }

  void revive() {
    // Without the item no request is sent; the player is offered the shop instead.
    if (app->player->getProertyNumByQZID(item::kHealingWing) <= 0) {
      confirm(*this, "治愈之翼数量不足，商城有大量打折物品\n是否前往采购",
              [] { app->game_logic->ShowPage(TabId::shop_page); });
      return;
    }
    app->player->venRebore100P(whileAlive([this](const Result<Json>& answer) {
      if (!answer) return app->showNotic(answer.error());
      // Use is recorded for every answer without an error, before the result is looked at.
      AnalyseModule::onUse("kP100_relive");
      if ((*answer)["result"].text() != "ok") return;
      app->showArrNotic({{"恭喜你全体复活，继续去征战吧", NoticeColor::YELLOW}});
      // Fetches the venue again, which renews isDead_ and the party's display.
      updateUI(false);
    }));
  }

  void offerSweep() {
    const Player& player = *app->player;
    if (player.vip < kSweepVip) return;
    const auto question = fmt::format(
        "速战可直接达到本周最高层数，是否确认使用？\n（本周最高层数：{}）\n（今日最高层数：{}）",
        player.weekfloor.value_or(1), player.dayfloor.value_or(0));
    confirm(*this, question, [this] { sweep(); });
  }

  void sweep() {
    app->player->sweepVip100P(whileAlive([this](const Result<Rewards>& rewards) {
      if (!rewards) return app->showNotic(rewards.error());
      // The sweep lifts today's floor to the week's best. It is set here first because updateUI
      // draws the floor from this field.
      app->player->dayfloor = app->player->weekfloor.value_or(1);
      app->showArrNotic(sweepLines(*rewards));
      updateUI(false);
    }));
  }

  // Both panels are given the page itself, whose TabPage base is already built at this point.
  PartyPanel party_{*this};
  OpponentList opponents_{*this};
  bool isDead_ = false;
};

}  // namespace

std::unique_ptr<TabPage> routes::makeChallenge100pPage() {
  return std::make_unique<Challenge100pPage>();
}

}  // namespace vaxo
