/*
 * Turns the server's list of days into the marks of a calendar. The list is read with its end
 * times brought to seconds, the first day still running becomes today, and the marks are built
 * from there. Nothing is sorted, so the list's own order numbers the days.
 */
#include "app/pages/activities/new_server_days.h"

#include <algorithm>

namespace vaxo {
namespace {

/// The window stops moving once it begins with this day.
constexpr int kLatestFirstDay = 7;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

}  // namespace

std::vector<NewServerDay> readNewServerDays(const Json& config) {
  std::vector<NewServerDay> days;
  for (const Json& day : config.items()) {
    if (const auto end = day["TIME"].integer())
      days.push_back({*end / kMillisecondsPerSecond, day});
  }
  return days;
}

std::optional<int> todayOf(const std::vector<NewServerDay>& days, std::int64_t now) {
  const auto today =
      std::ranges::find_if(days, [now](const NewServerDay& day) { return day.end > now; });
  // A day whose end equals `now` is over. Position 0 is day 1.
  if (today == days.end()) return std::nullopt;
  return static_cast<int>(today - days.begin()) + 1;
}

std::vector<CalendarDay> newServerDays(
    const std::vector<NewServerDay>& days, std::int64_t now,
    const std::function<Rewards(const Json& day, bool today)>& rewardsOf, bool todayDone,
    bool todayGlows) {
  const std::optional<int> today = todayOf(days, now);
  if (!today) return {};
  // On day 3 the marks run from 3 to 10. On day 9 they run from 7 to 14, with 7 and 8 claimed.
  const int first = std::min(*today, kLatestFirstDay);
  std::vector<CalendarDay> marks;
  for (int number = first; number < first + kDayMarkCount; ++number) {
    if (static_cast<std::size_t>(number) > days.size()) break;
    const bool isToday = number == *today;
    marks.push_back({.number = number,
                     .status = "奖励",
                     .rewards = rewardsOf(days[number - 1].record, isToday),
                     .claimed = number < *today || (isToday && todayDone),
                     .today = isToday,
                     .glows = isToday && todayGlows});
  }
  return marks;
}

}  // namespace vaxo
