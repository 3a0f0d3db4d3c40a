/*
 * Checks which days the two reward calendars show and how each is marked. Days are turned into one
 * short text, so a whole window is compared at once.
 */
#include "app/pages/activities/calendars.h"

#include <gtest/gtest.h>

namespace vaxo {
namespace {

/// Each day's number, then "x" when claimed, "!" when today and "*" when it glows.
std::string describe(const std::vector<CalendarDay>& days) {
  std::string text;
  for (const CalendarDay& day : days) {
    if (!text.empty()) text += ' ';
    text += std::to_string(day.number);
    if (day.claimed) text += 'x';
    if (day.today) text += '!';
    if (day.glows) text += '*';
  }
  return text;
}

// The window holds up to eight days and starts at the last signed day, but no later than day 8:
// signtime 12 still starts at 8. Today is the next day while signing is open, otherwise the last
// signed one. With signtime 15 of 30, today would be 16, outside the window, so nothing is marked.
TEST(Calendars, TheSignInWindowFollowsTheDaysSigned) {
  const struct {
    std::size_t length;
    int signtime;
    int cansign;
    const char* days;
  } cases[] = {
      {15, 0, 1, "1!* 2 3 4 5 6 7 8"},
      {15, 3, 1, "3x 4!* 5 6 7 8 9 10"},
      {15, 4, 0, "4x! 5 6 7 8 9 10 11"},
      {15, 12, 1, "8x 9x 10x 11x 12x 13!* 14 15"},
      {30, 15, 1, "8x 9x 10x 11x 12x 13x 14x 15x"},
      {5, 3, 1, "3x 4!* 5"},
      {0, -4, 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describe(signInDays(DailyRewards(c.length), c.signtime, c.cansign)), c.days);
  }
}

TEST(Calendars, TheNewcomerGiftShowsSevenDaysAtMost) {
  EXPECT_EQ(describe(newcomerDays(RemainConfig(9), 2, 1)), "1x 2x 3!* 4 5 6 7");
  // With nothing left to claim, today is the last claimed day and does not glow.
  EXPECT_EQ(describe(newcomerDays(RemainConfig(7), 7, 0)), "1x 2x 3x 4x 5x 6x 7x!");
}

}  // namespace
}  // namespace vaxo
