/*
 * Reads the defend war's server answers into records, with 0 for missing numbers, and tells from
 * the role's activity tokens whether the fighting is over.
 */
#include "app/pages/activities/defend_war.h"

#include <fmt/core.h>

#include "app/config/text_helpers.h"
#include "app/model/player.h"

namespace vaxo {

DefendInfoRecord readDefendInfo(const Json& answer) {
  return {answer["myhonor"].integer().value_or(0), answer["bonus"].toInt().value_or(0),
          answer["picked"].toInt().value_or(0)};
}

DefendDailyRewardAnswer readDefendDailyReward(const Json& answer) {
  DefendDailyRewardAnswer read{.picked = answer["picked"].toInt().value_or(0)};
  // Anything but a list leaves ret empty, which the page takes as nothing to announce or add.
  if (answer["ret"].isList()) read.ret = readRewards(answer["ret"]);
  return read;
}

bool defendWarIsOver(const Player& player) {
  for (const std::string& token : split(player.activity.value_or(""), ";")) {
    if (token.starts_with("transferover")) return true;
  }
  return false;
}

std::string defendRankText(int bonus) {
  constexpr int kBeyondShown = 1000;
  return bonus > 0 && bonus < kBeyondShown ? fmt::format("第{}", bonus) : "百名开外";
}

}  // namespace vaxo
