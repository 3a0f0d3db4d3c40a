#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"

/// What the reward calendars hold, and which of their days a role sees.
namespace vaxo {

/// The page has this many day marks.
inline constexpr int kDayMarkCount = 8;

/// The rewards of each day, from day 1 on.
using DailyRewards = std::vector<Rewards>;

enum class SignType { kSign, kRich };

struct SignInConfig {
  DailyRewards sign;
  DailyRewards rich;

  const DailyRewards& of(SignType kind) const { return kind == SignType::kRich ? rich : sign; }
};
using RemainConfig = DailyRewards;

SignInConfig readSignInConfig(const Json& answer);
RemainConfig readRemainConfig(const Json& answer);

/// A day as its mark shows it.
struct CalendarDay {
  int number = 0;
  /// What the mark reads while the day is neither claimed nor past.
  std::string status;
  Rewards rewards;
  bool claimed = false;
  bool today = false;
  bool glows = false;
};

/// The days on show, at most one for each mark. A short calendar gives the days that it has.
std::vector<CalendarDay> signInDays(const DailyRewards& calendar, int signtime, int cansign);
std::vector<CalendarDay> newcomerDays(const RemainConfig& calendar, int daysClaimed, int due);

/// What the player is asked before signing in; nothing when that kind is not open to the role.
std::optional<std::string> signInQuestion(SignType kind, int richsign);

/// The newcomer gift lasts this many days.
inline constexpr int kNewcomerDays = 7;

}  // namespace vaxo
