/*
 * Reads the player model to tell when the next free hunt is due and which bags are full, and words
 * the questions put before a hunt. A caller takes one `FullBags` snapshot and passes it to a
 * question function, so the text and the caller's own decision rest on the same state. The last
 * two functions open the pet bag or point the guide at its tab.
 */
#include "app/pages/battle/hunt_rules.h"

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/ui/guide_mask.h"
#include "engine/core/clock.h"

namespace vaxo {
namespace {

std::string fullBagsText(FullBags full) {
  if (full.equipment && full.pets) return "你的 [装备包裹] 和 [宠物包裹] 都满了";
  if (full.equipment) return "你的 [装备包裹] 已满,你只能获得 [宠物] 和 [道具]";
  return full.pets ? "你的 [宠物包裹] 已满" : "";
}

}  // namespace

// Not clamped: with `lasthunt` 1000 and an interval of 300, a clock at 1200 gives 100 and a clock
// at 1400 gives -100.
std::int64_t huntCooldownLeft(const Player& player) {
  return player.lasthunt + player.huntinterval - Clock::current().now();
}

FullBags fullBagsOf(const Player& player) {
  const auto isFull = [](BagInfo bag) { return bag.slots <= bag.used; };
  return {isFull(player.getEquipBagInfo()), isFull(player.getPetBagInfo())};
}

std::string freeHuntQuestion(FullBags full) {
  if (full.pets) return fullBagsText(full) + ",先去清理/扩充背包再去抓宠吧";
  return full.equipment ? fullBagsText(full) + ",是否继续捕猎?" : "";
}

// With both bags full, only items are left to win; with just the equipment bag full,
// `fullBagsText` already names what remains.
std::string paidHuntQuestion(FullBags full, std::int64_t cooldownLeft) {
  std::string bags = fullBagsText(full);
  if (full.pets) bags += full.equipment ? ",你只能获得 [道具]" : ",你只能获得 [装备] 和 [道具]";
  return bags + "\n你确定花费30钻石继续一次捕猎么?\n" +
         (cooldownLeft > 0 ? fmt::format("(距离下一次捕猎还剩:{}秒)", cooldownLeft)
                           : "(你可以去免费捕猎了)");
}

void sendToPetBag() {
  app->showNotic("背包满了,扩充背包再去抓宠啦!!!");
  app->game_logic->ShowPage(TabId::pet_bag_page, true);
}

void guideToPetTab() {
  guideTo(GuideKind::kNewUser,
          app->game_logic->main_scene().getMainSceneBtnRect(TabId::pet_bag_page), "start_setPet");
}

}  // namespace vaxo
