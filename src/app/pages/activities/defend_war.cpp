#include "app/pages/activities/defend_war.h"

#include <fmt/core.h>

#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "engine/core/clock.h"

namespace vaxo {

DefendInfoRecord readDefendInfo(const Json& answer) {
  return {answer["myhonor"].integer().value_or(0), answer["bonus"].toInt().value_or(0),
          answer["picked"].toInt().value_or(0)};
}

DefendDailyRewardAnswer readDefendDailyReward(const Json& answer) {
  DefendDailyRewardAnswer read{.picked = answer["picked"].toInt().value_or(0)};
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

std::int64_t _getDisTime(std::int64_t time, int claims) {
  const std::tm local = localTime(time);
  const int hour = local.tm_hour;
  if (claims == 0 || (hour >= 20 && claims < 5) || (hour >= 16 && claims < 4) ||
      (hour >= 12 && claims < 3) || (hour >= 9 && claims < 2)) {
    return 0;
  }
  const int target = hour < 9 ? 8 : hour < 12 ? 11 : hour < 16 ? 15 : hour < 20 ? 19 : 32;
  return (target - hour) * 3600 + (59 - local.tm_min) * 60 + (59 - local.tm_sec);
}

}  // namespace vaxo
