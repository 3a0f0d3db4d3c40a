#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/rule_book.h"

namespace vaxo::server {

// The server's events run in windows of the local week, which begins on Monday at midnight. A
// server whose sample role asks for "events": "all" runs all of them all week, so that each of
// their screens can be seen; the defend war still changes from fighting to rewards on Saturday.

/// The token that an event puts into the role's `activity` while it runs.
namespace event {
inline constexpr std::string_view kDefendWar = "transfer";
inline constexpr std::string_view kDefendWarOver = "transferover";
inline constexpr std::string_view kFrogKing = "mmstatue";
inline constexpr std::string_view kNationalDay = "national";
inline constexpr std::string_view kSinglesDay = "dsingles";
inline constexpr std::string_view kChristmas = "chrismas";
inline constexpr std::string_view kSpending = "gamecost";
inline constexpr std::string_view kMidAutumn = "mooncake";
inline constexpr std::string_view kQixiWheel = "luckround";
/// Only in `startlucky` and `endlucky`, which the client reads.
inline constexpr std::string_view kLuckyWheel = "luckywheel";
}  // namespace event

/// Unix seconds: the start is in the window, the end is not.
struct Window {
  std::int64_t start = 0;
  std::int64_t end = 0;
};

/// The window of the event that runs now, if it does.
std::optional<Window> runningWindow(const Call& call, std::string_view event);

/// Refuses the request unless the event runs.
void requireEvent(const Call& call, std::string_view event);

/// Counts the weeks: each week's events start afresh.
int eventWeek(Moment now);

/// Free fights of the holiday bosses that are left today.
struct EventTries {
  static constexpr auto kKey = "eventTries";
  int national = 0;
  int singles = 0;
  int statue = 0;
  VAXO_JSON_MEMBERS(EventTries, national, singles, statue)
};

/// The singles-day event's tiers of diamonds spent.
inline constexpr int kSinglesTierCount = 5;

inline constexpr int kNationalTries = 3;
inline constexpr int kSinglesTries = 3;
inline constexpr int kStatueTries = 3;

/// Brings the role's event fields up to date: its tokens, the wheel's times, the seven-day shop's
/// end, and the week's spending.
void showEvents(Role& role, const Call& call);

}  // namespace vaxo::server
