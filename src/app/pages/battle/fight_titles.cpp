/*
 * Chooses the words and the plate for a fight by its type. fightTitle() serves the fight being
 * played, while countdownTitle() and countdownLine() serve the wait for the next one. Both
 * countdown texts ask challengeName() first and take an empty name as the sign for the ordinary
 * wording.
 */
#include "app/pages/battle/fight_titles.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/controller/fight_log.h"
#include "app/model/player.h"

namespace vaxo {
namespace {

using enum FightType;

/// Empty for the fights that are waited for like a normal one.
std::string_view challengeName(FightType type) {
  // clang-format off
  switch (type) {
    case PK:         return "竞技场";
    case NORMALBOSS: return "地图首领";
    case k100P:      return "百人道场";
    case TRANSBOSS:  return "转生首领";
    case VENAGE:     return "竞技场复仇";
    // DARKBOSS and FROGBOSS, for example, end here: they have titles of their own in fightTitle(),
    // but not in the countdown.
    default:         return "";
  }
  // clang-format on
}

}  // namespace

std::string FightTitle::picture() const {
  if (frame == FightFrame::kNone) return ROOT_DIRECTORY + "public_020.png";
  return ROOT_DIRECTORY + (frame == FightFrame::kPk ? "war_008.png" : "war_010.png");
}

FightTitle fightTitle(FightType type, const Player& player) {
  using enum FightFrame;
  // A missing dayfloor counts as 0, which gives floor 1; a dayfloor of 4 gives floor 5.
  const int floor = player.dayfloor.value_or(0) + 1;
  // clang-format off
  switch (type) {
    // Leaves the switch for the final return, which gives the bare map name without a frame.
    case NORMAL:       break;
    case PK:           return {kPk, "竞技场PK"};
    case k100P:        return {kPk, fmt::format("百人道场第{}层", floor)};
    case VENAGE:       return {kBoss, "竞技场复仇"};
    case NORMALBOSS:   return {kBoss, player.getMapName() + "首领"};
    case TRANSBOSS:    return {kBoss, "转生之路"};
    case DARKBOSS:     return {kBoss, "黑暗魔宠"};
    case FROGBOSS:     return {kBoss, "黑蛙王"};
    case JIBIBOSS:     return {kBoss, "挑战鲁比"};
    case BRIGHTSHADOW: return {kBoss, "挑战光明之影"};
  }
  // clang-format on
  return {kNone, player.getMapName()};
}

std::string countdownTitle(int sec, FightType nextfight) {
  const auto name = challengeName(nextfight);
  return name.empty() ? fmt::format("正在地图中搜寻敌人,还有 {} 秒", sec)
                      : fmt::format("正在迎接{}挑战，还有 {} 秒", name, sec);
}

std::string countdownLine(int sec, FightType nextfight) {
  // From the last second on, the log announces the start for all types alike, whereas
  // countdownTitle() goes on counting.
  if (sec <= 1) return "战斗开始!!";
  const auto name = challengeName(nextfight);
  return name.empty() ? restingLine(sec)
                      : fmt::format("距离{}挑战，还有 {} 秒,休息ing...", name, sec);
}

}  // namespace vaxo
