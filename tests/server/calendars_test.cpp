/*
 * Walks the daily gift calendars by moving the test clock and claiming. A plain request lists the
 * gifts and one with kClaim takes the day's gift, so claims are checked against the listing read
 * beforehand. A second claim on the same day must fail.
 */
#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

constexpr std::int64_t kDay = 24 * 3600;
const Fields kClaim{{"get", 1}};

using Calendars = ServerTest;

TEST_F(Calendars, SignInGivesWhatItShowsOnceADayAndStartsOverWhenFull) {
  const Gamer gamer = newGamer("早起的鸟");
  const Json calendar = ask(gamer, "/role/daysign")["sign"];
  ASSERT_EQ(calendar.size(), 15u);

  for (int day = 1; day <= 15; ++day) {
    EXPECT_EQ(ask(gamer, "/role/daysign", kClaim), calendar[day - 1]);
    EXPECT_EQ(role(gamer)["signtime"], day);
    expectRefused(gamer, {{"/role/daysign", kClaim, "今天已经签到过了,明天再来吧"}});
    // One day is skipped after the third claim, yet signtime is 4 after the next one, so a gap
    // neither resets nor advances the count.
    pass(day == 3 ? 2 * kDay : kDay);
  }
  EXPECT_EQ(role(gamer)["signtime"], 0);
  EXPECT_EQ(ask(gamer, "/role/daysign", kClaim), calendar[0]);
}

TEST_F(Calendars, ARichSignInPaysDouble) {
  const Gamer gamer = newGamer("大方的人");
  const Json calendar = ask(gamer, "/role/daysign");
  const Json& normal = calendar["sign"][0][0];
  ASSERT_EQ(normal["QZID"], item::kDiamonds);

  patch(gamer, {{"richsign", 1}, {"dcoin", 0}});
  EXPECT_EQ(ask(gamer, "/role/daysign", kClaim), calendar["rich"][0]);
  // The balance was set to zero, so it holds the gift alone.
  EXPECT_EQ(role(gamer)["dcoin"], 2 * normal["COUNT"].get<int>());
}

TEST_F(Calendars, TheNewcomerGiftEndsAfterSevenClaims) {
  const Gamer gamer = newGamer("初来乍到");
  const Json calendar = ask(gamer, "/role/remain");
  ASSERT_EQ(calendar.size(), 7u);

  for (const Json& gift : calendar) {
    EXPECT_EQ(ask(gamer, "/role/remain", kClaim), gift);
    expectRefused(gamer, {{"/role/remain", kClaim, ""}});
    pass(kDay);
  }
  EXPECT_EQ(role(gamer)["7dayreward"], 0);
  expectRefused(gamer, {{"/role/remain", kClaim, "新手礼包已经全部领完了"}});
}

}  // namespace
}  // namespace vaxo::server
