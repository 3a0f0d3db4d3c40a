/*
 * Checks which events the activity hub shows for a player and how their pages word days, amounts,
 * ranks and offers. The hub tests build a player from JSON fields, wrap it with the clock, channel
 * and server into facts, and ask the entries about them. Times are set relative to the fixture's
 * fixed kNow, so limits can be tested to the second. The text tests need no player and feed
 * numbers or JSON directly.
 */
#include <fmt/format.h>

#include "app/model/model_fixture.h"
#include "app/pages/activities/activity_entries.h"
#include "app/pages/activities/benefit_rules.h"
#include "app/pages/activities/christmas_info.h"
#include "app/pages/activities/defend_war.h"
#include "app/pages/activities/revel_offers.h"

namespace vaxo {
namespace {

/// The hub's entries, numbered from 1 as the players count them.
class HubEntries : public ModelTest {
 protected:
  std::vector<int> entriesOn(const std::string& fields, std::string channel = "1",
                             std::string sid = "1", std::int64_t fiveStars = 0) {
    // The player is 20 days old, past the sixteen days of the level-up rewards, so that entry
    // doesn't slip into the other tests. Doubled braces are literal ones for fmt.
    build(fmt::format(R"({{"id": "r1", "create_date": {}, {}}})", kNow - 20 * 86400, fields));
    std::vector<int> numbers;
    for (const std::size_t index : activitiesOn(facts(channel, sid, fiveStars))) {
      numbers.push_back(static_cast<int>(index) + 1);
    }
    return numbers;
  }

  HubFacts facts(std::string channel = "1", std::string sid = "1", std::int64_t fiveStars = 0) {
    // Reads the player of the latest build, so a test has to build one before it asks for facts, a
    // label or an image.
    return {*player, kNow, std::move(channel), std::move(sid), fiveStars};
  }

  std::string label(int entry) { return activityInfo()[entry - 1].btnlabel(facts()); }
  std::string image(int entry) { return activityInfo()[entry - 1].image(facts()); }
};

TEST_F(HubEntries, AreOnByTheirTokensTimesAndFlags) {
  using testing::ElementsAre;
  using testing::IsEmpty;
  EXPECT_THAT(entriesOn(R"("nrlvtask": 0)"), IsEmpty());
  // An end one second ahead is enough to keep an entry on.
  EXPECT_THAT(entriesOn(fmt::format(R"("revelshop": {}, "rechargereward": {}, "battleexp": 1)",
                                    kNow + 1, kNow + 1)),
              ElementsAre(9, 10, 11));
  // Tokens count by their beginning.
  EXPECT_THAT(entriesOn(R"("activity": "nationalday;dsingles_0;luckround;mooncake;gamecost_x")"),
              ElementsAre(3, 4, 6, 7, 13));
  // The wheel doesn't look at the clock.
  EXPECT_THAT(entriesOn(R"("startlucky": 1, "endlucky": 2)"), ElementsAre(12));
  EXPECT_THAT(entriesOn(R"("startlucky": 2, "endlucky": 2)"), IsEmpty());
}

TEST_F(HubEntries, TheLevelUpRewardsLastSixteenDaysToTheSecond) {
  // 1382400 seconds are 16 times 86400. That last second still counts, and one more ends the
  // entry.
  build(fmt::format(R"({{"create_date": {}, "nrlvtask": 1}})", kNow - 1382400));
  EXPECT_THAT(activitiesOn(facts()), testing::ElementsAre(7));
  build(fmt::format(R"({{"create_date": {}, "nrlvtask": 1}})", kNow - 1382401));
  EXPECT_THAT(activitiesOn(facts()), testing::IsEmpty());
}

TEST_F(HubEntries, TheRatingIsForTheOwnChannelOnceAndNotOnTheReviewServer) {
  // The first call is the one that shows the entry; each of the others changes a single fact, the
  // channel, the server or the time of an earlier rating, and loses it.
  const std::string token = R"("activity": "fivestar")";
  EXPECT_THAT(entriesOn(token, "500026"), testing::ElementsAre(1));
  EXPECT_THAT(entriesOn(token, "500027"), testing::IsEmpty());
  EXPECT_THAT(entriesOn(token, "500026", "9990"), testing::IsEmpty());
  EXPECT_THAT(entriesOn(token, "500026", "1", kNow), testing::IsEmpty());
}

TEST_F(HubEntries, TheFirstTokenDecidesTheDefendWarsAndTheSpendingEventsLooks) {
  // Called only to build the player; the returned numbers aren't needed. Both tokens are present
  // each time, so only their order can change the label.
  entriesOn(R"("activity": "transfer;transferover")");
  EXPECT_EQ(label(5), "荣耀之战");
  entriesOn(R"("activity": "transferover;transfer")");
  EXPECT_EQ(label(5), "荣耀奖励");
  entriesOn(R"("activity": "gamecost_recharge;gamecost_diamond")");
  EXPECT_EQ(image(13), "Activity_ChargeCumulative.png");
  entriesOn(R"("activity": "gamecost_diamond;gamecost_recharge")");
  EXPECT_EQ(image(13), "Activity_DiamondCumulative.png");
}

TEST_F(HubEntries, TheBenefitsTitleCountsABegunDayWhole) {
  const struct { std::int64_t left, days; } cases[] = {{1, 1}, {86400, 1}, {86401, 2}};
  for (const auto& c : cases) EXPECT_EQ(daysLeft(kNow + c.left, kNow), c.days) << c.left;

  // The two days come from revelshop, 86401 seconds ahead. The wheel's end in 5 seconds would have
  // read as one day.
  build(fmt::format(R"({{"revelshop": {}, "endlucky": {}}})", kNow + 86401, kNow + 5));
  EXPECT_EQ(benefitsTitle(*player, kNow), "火爆七天特价活动还剩2天");
  build("{}");
  EXPECT_EQ(benefitsTitle(*player, kNow), "每天记得要来领VIP奖励哦!");
}

TEST_F(HubEntries, AFirstCardsVipFourEarnsTheLevelGiftsOfTheRechargesOnly) {
  const std::vector<int> vipExp{10, 100, 500};
  build(fmt::format(R"({{"vip": 0, "firstcard": {}, "recharge": 10, "vipgift": 12}})", kNow + 60));
  // The running card must have raised the stored 0 to 4, or the effective level of 0 below would
  // prove nothing; hence the assertion that stops the test.
  ASSERT_EQ(player->vip, 4);
  // A recharge of exactly 10 doesn't pass the first threshold yet, so without the card's level
  // there is no gift to claim.
  EXPECT_EQ(effectiveVip(*player, kNow, vipExp), 0);
  EXPECT_EQ(vipLevelGiftStatus(*player, kNow, vipExp), BenefitStatus::kFinish);
  build(fmt::format(R"({{"vip": 4, "recharge": 11, "vipgift": 12}})"));
  EXPECT_EQ(vipLevelGiftStatus(*player, kNow, vipExp), BenefitStatus::kReward);
}

TEST_F(HubEntries, ASpendingTierIsClaimedByItsMarkWhateverWasSpent) {
  const SpendingTier& first = kConsumeItems[0];
  build(R"({"dcoincast": 30000})");
  EXPECT_EQ(tierStatus(*player, first), BenefitStatus::kReward);
  build(R"({"dcoincast": 29999})");
  EXPECT_EQ(tierStatus(*player, first), BenefitStatus::kUnfinished);
  // The mark among the others is looked at before the amount: with nothing spent the tier still
  // reads as claimed. Without it, 30000 is enough and 29999 isn't.
  build(R"({"dcoincast": 0, "others": [{"GUID": "m", "QZID": 44108, "count": 1}]})");
  EXPECT_EQ(tierStatus(*player, first), BenefitStatus::kRewarded);
  EXPECT_EQ(shortAmount(30000), "3W");
  EXPECT_EQ(shortAmount(150000), "15W");
}

TEST(EventTexts, CountsRanksAndOffersAreWrittenAsTheirPagesShowThem) {
  // The two pages shorten differently: both write 10000 in full, but beyond it one counts in ten
  // thousands with a decimal, the other in whole thousands, so 10001 becomes x10k.
  EXPECT_EQ(revelCount(10000), "10000");
  EXPECT_EQ(revelCount(20000), "2w");
  EXPECT_EQ(revelCount(15000), "1.5w");
  EXPECT_EQ(offerCount(10000), "x10000");
  EXPECT_EQ(offerCount(10001), "x10k");
  EXPECT_EQ(offerCount(50000), "x50k");
  EXPECT_EQ(defendRankText(1), "第1");
  EXPECT_EQ(defendRankText(999), "第999");
  EXPECT_EQ(defendRankText(0), "百名开外");
  EXPECT_EQ(defendRankText(1000), "百名开外");
}

TEST(EventTexts, TodaysOfferIsTheFirstWhoseDayRuns) {
  // TIME is the end in milliseconds, as a number or a string, while the clock is in seconds. The
  // first offer ends at 1000, and at that very second the next one runs.
  const auto offers = readRevelOffers(
      Json::parse(R"([{"TIME": 1000000}, {"TIME": "2000000"}, {"TIME": 3000000}])").value());
  EXPECT_EQ(todaysOffer(offers, 999), 0u);
  EXPECT_EQ(todaysOffer(offers, 1000), 1u);
  EXPECT_EQ(todaysOffer(offers, 3000), std::nullopt);
}

TEST(EventTexts, ChristmasOffersComeAsAListOrByTheirPositions) {
  // Keys count from 1, so "2" fills the second place and leaves the first empty. Missing item
  // numbers fall back to 30261.
  const auto byPosition = readChristmasInfo(
      Json::parse(R"({"exchange": {"2": {"QZID": 30312, "NEED": 3, "API": "X"}}})").value());
  EXPECT_EQ(byPosition.rewardqzid, 30261);
  EXPECT_EQ(byPosition.exchangeqzid, 30261);
  EXPECT_FALSE(byPosition.exchange[0]);
  ASSERT_TRUE(byPosition.exchange[1]);
  EXPECT_EQ(byPosition.exchange[1]->NEED, 3);

  // In a list the order gives the place. The 7 is no offer, and its place stays empty.
  const auto listed = readChristmasInfo(
      Json::parse(R"({"rewardqzid": 30262, "exchange": [{"QZID": 1}, 7]})").value());
  EXPECT_TRUE(listed.exchange[0]);
  EXPECT_FALSE(listed.exchange[1]);
  EXPECT_FALSE(readChristmasInfo(Json::parse("{}").value()).hasExchange);
}

}  // namespace
}  // namespace vaxo
