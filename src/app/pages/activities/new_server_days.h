#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/pages/activities/calendars.h"

/// The days of the calendars of a newly opened server, each ending at a moment of its own.
namespace vaxo {

struct NewServerDay {
  /// When the day ends, in seconds.
  std::int64_t end = 0;
  Json record;
};

/// Days without an end are left out.
std::vector<NewServerDay> readNewServerDays(const Json& config);

/// The number, from 1, of the first day that has not ended.
std::optional<int> todayOf(const std::vector<NewServerDay>& days, std::int64_t now);

/// Eight marks from today, or from day 7 once today is later: past days look claimed, and so does
/// today when `todayDone`. Nothing once every day has ended.
std::vector<CalendarDay> newServerDays(
    const std::vector<NewServerDay>& days, std::int64_t now,
    const std::function<Rewards(const Json& day, bool today)>& rewardsOf, bool todayDone,
    bool todayGlows);

}  // namespace vaxo
