/*
 * Reads the calendars from the server's answer and picks the days that a role sees. signInDays and
 * newcomerDays differ only in their window; daysBetween marks each day in it as claimed, today or
 * glowing.
 */
#include "app/pages/activities/calendars.h"

#include <algorithm>
#include <utility>

namespace vaxo {
namespace {

/// The sign-in's window stops moving once it begins with this day.
constexpr int kLatestFirstDay = 8;

std::vector<CalendarDay> daysBetween(const DailyRewards& calendar, int first, int last,
                                     int daysClaimed, int due) {
  std::vector<CalendarDay> days;
  // first must be at least 1, as day - 1 is the index. The calendar's size also bounds the loop,
  // so a short one ends early.
  for (int day = first; day <= last && std::cmp_less_equal(day, calendar.size()); ++day) {
    // With 3 days claimed and 1 due, today is day 4 and glows; with none due, today is day 3,
    // already claimed and without a glow.
    const bool today = day == daysClaimed + due;
    days.push_back({.number = day,
                    .status = "未领取",
                    .rewards = calendar[day - 1],
                    .claimed = day <= daysClaimed,
                    .today = today,
                    .glows = today && due > 0});
  }
  return days;
}

}  // namespace

SignInConfig readSignInConfig(const Json& answer) {
  return {readList(answer["sign"], readRewards), readList(answer["rich"], readRewards)};
}

RemainConfig readRemainConfig(const Json& answer) { return readList(answer, readRewards); }

std::vector<CalendarDay> signInDays(const DailyRewards& calendar, int signtime, int cansign) {
  // A signtime of 0 shows days 1 to 8, 5 shows 5 to 12, and 12 still shows 8 to 15.
  const int first = std::clamp(signtime, 1, kLatestFirstDay);
  return daysBetween(calendar, first, first + kDayMarkCount - 1, signtime, cansign);
}

std::vector<CalendarDay> newcomerDays(const RemainConfig& calendar, int daysClaimed, int due) {
  return daysBetween(calendar, 1, kNewcomerDays, daysClaimed, due);
}

std::optional<std::string> signInQuestion(SignType kind, int richsign) {
  const std::string onceADay = "\n（签到后需等待次日才能再次签到）";
  const bool mayBeRich = richsign > 0;
  if (kind == SignType::kRich) {
    if (!mayBeRich) return std::nullopt;
    return "只有豪华签到才是真正的土豪！" + onceADay;
  }
  if (mayBeRich) return "亲~你今天已经充过值,可以豪华签到,那我就帮你领取豪华的奖励吧！" + onceADay;
  return "你确定要普通签到吗？豪华签到奖励更加丰富哦！" + onceADay;
}

}  // namespace vaxo
