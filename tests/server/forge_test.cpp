/*
 * Covers the ways equipment and items are turned into something else: smelting pieces, refreshing
 * and forging the offered piece, exchanges, and the sale of expired items. The cases share one
 * fresh role and follow one pattern: patch the exact balance, show that one unit less or a wrong
 * argument is refused, then make the valid request and compare the answer with the stored role.
 * Patches replace a balance, so a later step does not depend on what an earlier one left over.
 */
#include <gmock/gmock.h>

#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

constexpr int kBoneShield = 10103;
constexpr int kIronShield = 10105;
constexpr int kMultiColourStone = 30007;
constexpr int kEarthStone = 30003;
constexpr int kRedFlag = 30315;
constexpr int kActivityPoints = 30313;
constexpr int kCommonEgg = 30304;

class ServerForge : public ServerTest {
 protected:
  // Gives the role a piece and then sets its quality and strength, on which the smelting price and
  // the permitted way of smelting depend.
  std::string piece(int qzid, int quality, int strengthlevel = 0) {
    const std::string guid = give(gamer, qzid);
    patch(gamer, {{"equips", {{guid, {{"quality", quality}, {"strengthlevel", strengthlevel}}}}}});
    return guid;
  }

  // Reads the role anew on every call, so it shows the state after the latest request.
  std::int64_t field(const char* key) { return role(gamer).at(key); }

  const Gamer gamer = newGamer("阿一");
};

TEST_F(ServerForge, SmeltingChargesTheFireSeedsThatTheClientShows) {
  // Level 20 costs the quality's seeds alone; level 40 purple costs 32 + 20.
  const std::string white = piece(kBoneShield, 0);
  // The purple piece costs 32 + 20 = 52 and the white one 4, which makes the 56 seeds used below.
  const std::string purple = piece(kIronShield, 3);
  const std::string strong = piece(kIronShield, 1, 2);
  // Exactly the price of both pieces, so the refusals that follow cannot come from missing seeds.
  patch(gamer, {{"items", {{item::kFireSeed, 56}}}});

  // The god flag is refused for these two unstrengthened pieces, and the strengthened one is
  // refused without it; further down it passes with the flag. An unknown guid and an empty list
  // are refused as well.
  expectRefused(gamer, {{"/smelt", {{"guids", white + ";" + purple}, {"god", 1}}},
                        {"/smelt", {{"guids", strong}}},
                        {"/smelt", {{"guids", "nobody"}}},
                        {"/smelt", {{"guids", ""}}}});
  // One seed short of the total for the list, though enough for either piece alone.
  patch(gamer, {{"items", {{item::kFireSeed, 55}}}});
  expectRefused(gamer, {{"/smelt", {{"guids", white + ";" + purple}}, "当前火种不足以熔炼"}});

  patch(gamer, {{"items", {{item::kFireSeed, 56}}}});
  const Json answer = ask(gamer, "/smelt", {{"guids", white + ";" + purple}});
  EXPECT_EQ(answer.at("fireVal"), 56);
  EXPECT_EQ(countOf(gamer, item::kFireSeed), 0);
  EXPECT_EQ(field("smelt"), answer.at("smeltVal"));
  EXPECT_TRUE(thing(gamer, "equips", white).is_null());
  // The task counter rises by one for the request, not by one for each of the two pieces.
  EXPECT_EQ(countOf(gamer, item::kTaskSmelt), 1);

  patch(gamer, {{"items", {{item::kFireSeed, 100}}}});
  const Json god = ask(gamer, "/smelt", {{"guids", strong}, {"god", 1}});
  // Quality 1 costs 8 seeds, and the level 40 piece adds 20.
  EXPECT_EQ(god.at("fireVal"), 8 + 20);
  EXPECT_FALSE(god.at("gainRes").empty());
}

TEST_F(ServerForge, TheOfferStaysUntilItIsRefreshedOrForged) {
  const Json offer = ask(gamer, "/nfequip");
  EXPECT_EQ(ask(gamer, "/nfequip"), offer);
  // One coin short of the 2000 for a plain refresh. The 20 diamonds would pay for a high one, but
  // with drfmark at 0 it is refused all the same.
  patch(gamer, {{"scoin", 1999}, {"dcoin", 20}, {"drfmark", 0}, {"smelt", 0}});
  expectRefused(gamer, {{"/rforge", {}, "当前石币不足以本次消耗"},
                        {"/rforge", {{"high", "true"}}},
                        {"/forged", {}, "熔炼经验不足!"}});

  patch(gamer, {{"scoin", 2000}, {"drfmark", 1}});
  const Json stone = ask(gamer, "/rforge");
  EXPECT_EQ(stone.at("STONE"), 0);
  const Json diamond = ask(gamer, "/rforge", {{"high", "true"}});
  EXPECT_EQ(field("dcoin"), 0);
  EXPECT_EQ(field("drfmark"), 0);
  // The luck of both refreshes adds up on the role.
  EXPECT_EQ(field("gequipluk"), stone.at("LUKR").get<int>() + diamond.at("LUKR").get<int>());
  // The stored offer is the one from the last refresh, so the diamond refresh has replaced the
  // earlier one.
  const Json shown = ask(gamer, "/nfequip");
  for (const char* key : {"QZID", "quality", "COST"}) EXPECT_EQ(shown.at(key), diamond.at(key));

  const std::int64_t cost = diamond.at("COST");
  // Exactly the cost, but with no room in the bag. The forging after the refusal succeeds with the
  // same smelt value, so the refusal must not have charged it.
  patch(gamer, {{"smelt", cost}, {"bagslots", 1}});
  expectRefused(gamer, {{"/forged", {}, "背包已满,请先清理背包"}});
  patch(gamer, {{"bagslots", 20}});
  const Json forged = ask(gamer, "/forged");
  EXPECT_EQ(forged.at("QZID"), diamond.at("QZID"));
  EXPECT_EQ(field("smelt"), 0);
  EXPECT_EQ(thing(gamer, "equips", forged.at("GUID")).at("quality"), diamond.at("quality"));
  EXPECT_EQ(countOf(gamer, item::kTaskForge), 1);
}

TEST_F(ServerForge, ExchangesTakeTheirPriceOrRefuseAndAnswerALists) {
  // Nine stones and one egg are each too few for the tenfold exchanges, yet enough for the single
  // ones that follow.
  patch(gamer, {{"items", {{kMultiColourStone, 9}, {kCommonEgg, 1}}}});
  expectRefused(gamer, {{"/excinv", {{"excid", "EXC_30007_2_30003_10"}}, "多彩灵石不足"},
                        {"/excinv", {{"excid", "BABYEGG_LOW_10"}}},
                        {"/excinv", {{"excid", "EXC_31999"}}},
                        {"/excinv", {{"excid", "SLEEP_EGG_EXC"}}}});
  const Json stones = ask(gamer, "/excinv", {{"excid", "EXC_30007_2_30003"}});
  EXPECT_EQ(stones, Json::parse(R"([{"QZID": 30003, "COUNT": 1}])"));
  EXPECT_EQ(countOf(gamer, kEarthStone), 1);
  EXPECT_EQ(countOf(gamer, kMultiColourStone), 8);

  const std::size_t pets = role(gamer).at("pets").size();
  // The hatched pet goes to the stable, and the answer describes it with a growth value instead of
  // a plain count.
  const Json hatched = ask(gamer, "/excinv", {{"excid", "BABYEGG_LOW"}});
  ASSERT_EQ(hatched.size(), 1u);
  EXPECT_TRUE(hatched[0].contains("GRLV"));
  EXPECT_EQ(role(gamer).at("pets").size(), pets + 1);
  EXPECT_EQ(countOf(gamer, kCommonEgg), 0);
}

TEST_F(ServerForge, OnlyExpiredItemsSellAndFlagsGoByTwenty) {
  patch(gamer, {{"items", {{kRedFlag, 45}, {30205, 3}}}, {"expiredItem", "30205;30315"}});
  // This item is not in the role's expired list.
  expectRefused(gamer, {{"/sellexpired", {{"qzid", 30206}}}});
  // Flags go only in full lots of twenty, one point for each lot: 45 flags give 2 points and leave
  // 5.
  EXPECT_EQ(ask(gamer, "/sellexpired", {{"qzid", kRedFlag}}),
            Json::parse(R"([{"QZID": 30313, "COUNT": 2}])"));
  EXPECT_EQ(countOf(gamer, kRedFlag), 5);
  expectRefused(gamer, {{"/sellexpired", {{"qzid", kRedFlag}}, "20个红旗才能兑换积分！"}});
  ask(gamer, "/sellexpired", {{"qzid", 30205}});
  // The other expired item sells singly, so its three pieces add 3 to the 2 points from the flags.
  EXPECT_EQ(countOf(gamer, kActivityPoints), 5);
  EXPECT_EQ(countOf(gamer, 30205), 0);
}

}  // namespace
}  // namespace vaxo::server
