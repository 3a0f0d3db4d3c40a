/*
 * Turns a bag item's id into the text of its pop-up, the exchange that uses it and the notices
 * that follow. The pop-up and the notices test the id in the same order: fire stone, opened items,
 * riding permits, then the rest. A use sends the exchange named after the id and, when it
 * succeeds, shows the notices and has the role fetched again. Pet eggs take a separate path, with
 * one exchange for a single egg, another for ten, and lines of their own for what hatched.
 */
#include "app/pages/equipment/item_uses.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/pet.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/equipment/item_intros.h"

namespace vaxo {
namespace {

/// The items that are spent on what they hold, riding permits aside.
constexpr std::array kOpenedItems{item::kSoulOrb, item::kPetPack, item::kIntensifyPack};

struct Egg {
  int qzid;
  const char* one;
  const char* ten;
};

constexpr std::array OPENPETEGG{Egg{item::kCommonEgg, "BABYEGG_LOW", "BABYEGG_LOW_10"},
                                Egg{item::kAdvancedEgg, "BABYEGG_MID", "BABYEGG_MID_10"},
                                Egg{item::kAncientEgg, "BABYEGG_HIGH", "BABYEGG_HIGH_10"}};

bool isOpened(int qzid) { return std::ranges::find(kOpenedItems, qzid) != kOpenedItems.end(); }

std::string gainLine(const std::string& what) { return "你获得了 " + what + "!"; }

/// What the player reads after the item was used.
std::vector<NoticeLine> useLines(int qzid, const Rewards& gains) {
  // This line stands for every id, so an item of no group below still reports its use.
  std::vector<NoticeLine> lines{
      {"你使用了" + app->qz.getNameByQZ(qzid) + "!", NoticeColor::YELLOW}};
  const auto add = [&lines](const std::string& what) {
    lines.push_back({gainLine(what), NoticeColor::ORANGE});
  };
  if (qzid == item::kFireStone) {
    add("一次快战机会");
  } else if (isOpened(qzid)) {
    for (const RewardEntry& gain : gains) {
      add(fmt::format("{} X{}", app->qz.getNameByQZ(gain.QZID), gain.COUNT));
    }
  } else if (const RidingPetRow* permit = app->qz.getRindingInfoByQz(qzid)) {
    // The permit's row leads to the pet it is for, so the notice names that pet and not the
    // permit.
    add(app->qz.getNameByQZ(permit->PETQZID) + "骑乘资格");
  }
  return lines;
}

}  // namespace

ItemUse itemUse(const Player& player, int qzid) {
  const std::string name = app->qz.getNameByQZ(qzid);
  if (qzid == item::kFireStone) {
    return {fmt::format("炎之圣石可以提供1次快速战斗次数\n今天你还有{}次免费快战机会",
                        player.fastfight),
            true};
  }
  if (isOpened(qzid)) return {describedUse(qzid).value_or("这只是个" + name), true};
  if (app->qz.getRindingInfoByQz(qzid)) return {"你确定要使用 [" + name + " ]吗?", true};
  // Whatever no test above caught is shown without a use. An item that has no description gets a
  // sentence made from its name.
  return {describedUse(qzid).value_or("这只是个" + name), false};
}

void useItem(int qzid) {
  const auto told = [qzid](const Result<Rewards>& gains) {
    // A failed exchange shows its error alone; neither the notices nor the role fetch follow.
    if (!gains) return app->showNotic(gains.error());
    app->showArrNotic(useLines(qzid, *gains));
    app->game_logic->refreshRoleData();
  };
  // Only what is opened tells its gains; the other uses read nothing of the answer.
  app->player->callExcByName(fmt::format("EXC_{}", qzid), app->game_logic->whileAlive(told),
                             isOpened(qzid) ? Gains::kListed : Gains::kOptional);
}

std::optional<EggExchanges> eggExchanges(int qzid) {
  const auto egg = std::ranges::find(OPENPETEGG, qzid, &Egg::qzid);
  if (egg == OPENPETEGG.end()) return std::nullopt;
  return EggExchanges{egg->one, egg->ten};
}

std::vector<NoticeLine> hatchedLines(const Rewards& pets) {
  std::vector<NoticeLine> lines;
  for (const RewardEntry& pet : pets) {
    const auto growth = pet.record["GRLV"].number();
    // A record without a numeric GRLV keeps the default grade. An empty grade is written as "D" in
    // the line below.
    const GrowthGrade grade = growth ? growthGrade(*growth) : GrowthGrade();
    lines.push_back({fmt::format("获得{}级成长 {} 宠物{}只", grade.empty() ? "D" : grade,
                                 app->qz.getNameByQZ(pet.QZID), pet.COUNT),
                     NoticeColor::YELLOW});
  }
  return lines;
}

}  // namespace vaxo
