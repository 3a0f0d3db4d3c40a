/*
 * Turns a finished fight into on-screen notices and log lines, and leads a won rebirth fight back
 * to the hub. Rewards are looked up in the item table one by one, and an item found there yields
 * both a notice and a log line. After a rebirth fight the cut-scene comes first, and the callback
 * handed to it shows the hub and schedules the timed notices.
 */
#include "app/controller/fight_outcome.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "app/tools/analyse_module.h"
#include "engine/core/log.h"

namespace vaxo {
namespace {

/// Keeps the notices of the endless fights below whatever dialog the player is busy with.
constexpr int kNoticeLowering = 15;
constexpr double kRebirthNoticeInterval = 1.3;

}  // namespace

LogLines announceOutcome(const std::optional<Rewards>& rewards) {
  std::vector<NoticeLine> notices{{rewards ? "战斗胜利" : "战斗失败", NoticeColor::GREEN}};
  LogLines lines;
  for (const RewardEntry& reward : rewards.value_or(Rewards{})) {
    const ItemTemplate* item = app->qz.getInfoByQZ(reward.QZID);
    if (!item) {
      log::warn("a fight yielded the unknown item {}", reward.QZID);
      continue;
    }
    const std::string text = fmt::format("获得 {} x{}", item->NAME, reward.COUNT);
    notices.push_back({text, NoticeColor::YELLOW});
    // The log takes markup, so the text is escaped for it, while the notice above gets it raw.
    lines.push_back(escapeMarkup(text));
    if (reward.QZID == item::kDiamond) AnalyseModule::onRewardScoin(reward.COUNT);
  }
  // `hideMsgStr` silences the notices alone; the log lines are returned either way.
  if (!app->hideMsgStr) app->showArrNotic(notices, NoticeOrder::kFirstOnTop, kNoticeLowering);
  return lines;
}

void celebrateRebirth() {
  AnalyseModule::finishTask(fmt::format("KingFight_{}", app->player->getReinmarkLevel()));
  routes::playRebirthFight(app->game_logic->whileAlive(announceRebirth));
}

void announceRebirth() {
  app->game_logic->ShowPage(TabId::main_page);
  const NoticeLine notices[] = {{"你已经完成转生仪式", NoticeColor::YELLOW},
                                {"你的等级回到1级", NoticeColor::YELLOW},
                                {"你获得了50天赋点", NoticeColor::YELLOW},
                                {"\"继续前进吧,我的勇士\"", NoticeColor::GREEN}};
  double delay = 0;
  for (const NoticeLine& notice : notices) {
    delay += kRebirthNoticeInterval;
    // Captured by copy, because the array is gone when the timers fire, at 1.3, 2.6, 3.9 and 5.2
    // seconds.
    app->game_logic->after(delay, [notice] { app->showArrNotic({notice}); });
  }
}

void revealSpecialPetAmong(const Rewards& rewards) {
  if (std::ranges::count(rewards, MMPETQZID, &RewardEntry::QZID) > 0) routes::revealSpecialPet();
}

}  // namespace vaxo
