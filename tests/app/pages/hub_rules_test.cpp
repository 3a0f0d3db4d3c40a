/*
 * Checks when the hub's timed gift is due and how the hub words durations, counts and gains. The
 * countdown and the prompt both work from the number of claims made, so their tables describe the
 * same opening hours. Local times come from a helper, which keeps the cases apart from the real
 * clock.
 */
#include <gtest/gtest.h>

#include "app/controller/daily_prompt.h"
#include "app/pages/hub/gift_countdown.h"
#include "app/pages/hub/hub_texts.h"
#include "support/local_time.h"

namespace vaxo {
namespace {

TEST(HubRules, TimedGiftIsDueOrCountedDownToTheSecondBeforeItsHour) {
  const struct {
    // The countdown ends one second early: at 10:30 with two claims, noon is 5400 seconds away and
    // 5399 is given. After the fifth claim at 21:00 it runs twelve hours, to nine the next
    // morning.
    int hour, minute, claims, seconds;
  } cases[] = {{8, 0, 1, 3599},   {10, 30, 1, 0}, {10, 30, 2, 5399}, {12, 0, 2, 0},
               {16, 0, 4, 14399}, {21, 0, 4, 0},  {21, 0, 5, 43199}, {3, 0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(getDisTime(localTimeOfDay(c.hour, c.minute), c.claims), c.seconds)
        << c.hour << " o'clock with " << c.claims;
  }
}

TEST(HubRules, TimedGiftIsPromptedOnceItsWindowHasOpened) {
  const struct {
    int claims, hour;
    bool due;
  } cases[] = {{0, 3, true},   {1, 8, false}, {1, 10, true},
               {2, 10, false}, {4, 21, true}, {5, 21, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(isTimedGiftPromptDue(c.claims, c.hour), c.due) << c.claims << " at " << c.hour;
  }
}

TEST(HubRules, GainsAreWorded) {
  // A month is 30 days, so 2592001 seconds are one month and a second, with the zero units between
  // them written out. A sixth quality has no name and is ignored.
  const std::pair<std::string, std::string> cases[] = {
      {durationText(59), "59秒"},
      {durationText(3600), "1小时0分钟0秒"},
      {durationText(2592001), "1个月0天0小时0分钟1秒"},
      {durationText(0), ""},
      {durationText(-3725), ""},
      {qualityCountsText({0, 3, 0, 1, 0}), "绿x3,紫x1"},
      {qualityCountsText({0, 0, 0, 0, 0, 9}), "无"},
      {qualityCountsText({2}), "白x2"},
      {levelGainText(52, 55, 0), "恭喜你从52升级至55级"},
      {levelGainText(52, 52, 0), "你仍在 52 级,请继续努力"},
      {levelGainText(139, 140, 4), "你已140满级,马上开启转生之路！"},
      {levelGainText(140, 140, 5), "5转满级大神，请收下我的膝盖！"},
      {estimateText(99999), "99999"},
      {estimateText(1234567), "123w"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace vaxo
