/*
 * Checks the arena's protection clock and question, then the hundred-floor rules: reward bands,
 * strongest elements and the state of a saved run. The functions are called directly with plain
 * values, and the current time is passed in, so no fixture is needed.
 */
#include "app/pages/arena/arena_rules.h"

#include <gmock/gmock.h>

#include "app/pages/arena/hundred_rules.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// The start is in milliseconds, the current time in seconds. After 600 seconds 6600 of 7200
// remain, shown as 1:50; after 3300 it is 1:5, without a leading zero. At 7194 six seconds remain
// and still show as 0:0, while at five the function returns nothing.
TEST(ArenaRules, ProtectionCountsDownFromTwoHoursAndEndsFiveSecondsEarly) {
  constexpr std::int64_t kNow = 1772416800;
  const std::pair<int, const char*> cases[] = {{0, "2:0"},    {600, "1:50"}, {3300, "1:5"},
                                               {7194, "0:0"}, {7195, "--"},  {kNow, "--"}};
  for (const auto& [ago, text] : cases) {
    EXPECT_EQ(protectionLeft((kNow - ago) * 1000, kNow).value_or("--"), text) << ago;
  }
}

TEST(ArenaRules, OnlyLowVipLevelsAreToldTheProtectionsLeft) {
  EXPECT_THAT(protectionQuestion({.vip = 5, .dgtmark = 2}), EndsWith("吗?(今日还剩2次机会)"));
  EXPECT_THAT(protectionQuestion({.vip = 6, .dgtmark = 2}), EndsWith("吗?"));
}

// Floors are cut to tens, so 37 has earned the band of 30 and aims at 40. Below 10 nothing is
// earned, and at 100 the next band stays the top one.
TEST(HundredRules, BandsGoByTens) {
  const std::tuple<int, const char*, const char*> cases[] = {{0, "暂无奖励", "10层奖励"},
                                                             {37, "30层奖励", "40层奖励"},
                                                             {95, "90层奖励", "百层奖励"},
                                                             {100, "百层奖励", "百层奖励"}};
  for (const auto& [floors, today, next] : cases) {
    EXPECT_EQ(bandNames(floors).today, today);
    EXPECT_EQ(bandNames(floors).next, next);
  }
}

// The points come in the order npof, npoo, npow, npoe. In the second case npoe leads with 6 and
// the tie at 2 goes to the earlier npof; the result keeps the input order, not the order of
// strength.
TEST(HundredRules, ShowsTheTwoStrongestElementsThatHavePoints) {
  EXPECT_THAT(strongestElements({0, 3, 3, 0}), ElementsAre("npoo", "npow"));
  EXPECT_THAT(strongestElements({2, 0, 2, 6}), ElementsAre("npof", "npoe"));
  EXPECT_THAT(strongestElements({0, 0, 10, 0}), ElementsAre("npow"));
  EXPECT_THAT(strongestElements({}), IsEmpty());
}

TEST(HundredRules, TellsNoRunFromALivingAndADeadParty) {
  const auto read = [](const char* answer) { return readVenueCache(*Json::parse(answer)); };

  // Without a role list the answer tells nothing, so both parts stay unset, even though a floor
  // was sent.
  const VenueCache odd = read(R"({"floor": 7})");
  EXPECT_FALSE(odd.role || odd.floor);

  // An empty list means no run: both parts are present but empty, and an empty party is not a dead
  // one.
  const VenueCache idle = read(R"({"role": []})");
  EXPECT_TRUE(idle.role->empty() && idle.floor->empty());
  EXPECT_FALSE(idle.role->dead());

  const auto party =
      read(R"({"role": [{"qzid": 1, "cur_hp": 5}, {"name": "甲", "cur_hp": 0}]})").role;
  // The entry without a qzid is the role, wherever it stands in the list. The party lives as long
  // as one member has health left.
  EXPECT_EQ(party->role->name, "甲");
  EXPECT_FALSE(party->dead());
  EXPECT_TRUE(read(R"({"role": [{"cur_hp": 0}, {"qzid": 1, "cur_hp": 0}]})").role->dead());
}

}  // namespace
}  // namespace vaxo
