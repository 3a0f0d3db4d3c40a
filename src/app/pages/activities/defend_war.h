#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/model/reward_entry.h"

/// What the defend war's pages read of the server and of the role.
namespace vaxo {

class Player;

/// The answer of "defendmyinfo".
struct DefendInfoRecord {
  std::int64_t myhonor = 0;
  /// The final rank, once the fighting is over.
  int bonus = 0;
  /// How far today's charm claims have gone.
  int picked = 0;
};
DefendInfoRecord readDefendInfo(const Json& answer);

struct DefendDailyRewardAnswer {
  std::optional<Rewards> ret;
  int picked = 0;
};
DefendDailyRewardAnswer readDefendDailyReward(const Json& answer);

/// A token that begins with "transferover" says that the fighting is over.
bool defendWarIsOver(const Player& player);

/// "第12", or "百名开外" for no rank or one from 1000 on.
std::string defendRankText(int bonus);

}  // namespace vaxo
