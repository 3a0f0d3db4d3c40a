/*
 * Plays the contests between families through the server's routes: the daily knock-out, the weekly
 * fight for the manors, the line-ups and guard pets, the welfare maps and the family warehouse.
 * Each case puts fresh roles into computer-run families, moves the fixture's clock with pass() and
 * reads the outcome back from the routes' answers. The clock starts at Wednesday noon, so the
 * passes are exact distances to a battle hour or another day. Who wins is not fixed here, so the
 * checks after a battle accept several outcomes or follow the winner that the server reports.
 */
#include <functional>

#include <gmock/gmock.h>

#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using testing::Contains;

// The right decides what a role may do for its family: challenging for a manor, setting the guard
// pet and buying for the warehouse are refused to a plain member, while taking goods out is
// refused to the leader.
constexpr auto kLeader = "kfamily_right_leader";
constexpr auto kMember = "kfamily_right_member";
/// A pet that any role may own.
constexpr int kTiger = 20008;
constexpr int kRabbit = 20001;
/// May be the main pet of a fusion.
constexpr int kHumanDragon = 20071;
/// Thirty of them trade for a riding permit.
constexpr int kMossDragon = 20041;

class FamilyWarTest : public ServerTest {
 protected:
  /// A role of level 40 in one of the computer-run families.
  Gamer member(const std::string& name, const std::string& fid, const std::string& right) {
    // The role starts outside these families; the patch writes the membership straight into it, so
    // no joining step is needed. The right sits deeper than the family id, under features.family.
    Gamer gamer = newGamer(name);
    patch(gamer, {{"level", 40}, {"fid", fid}, {"features", {{"family", {{"right", right}}}}}});
    return gamer;
  }

  std::vector<Json> groups(const Gamer& gamer) {
    // The answer is kept in a named copy, so both iterators of the returned vector come from one
    // living object.
    const Json fights = ask(gamer, "/familybattlelist")["fights"];
    return {fights.begin(), fights.end()};
  }
};

TEST_F(FamilyWarTest, TheFamilyFightsAreAKnockOutOneRoundADayAt17) {
  const Gamer gamer = member("阿战", "1", kMember);
  // Wednesday noon: eight families in four groups, to be fought at 17:00.
  std::vector<Json> shown = groups(gamer);
  // Asserted, not just expected, because the lines below index into the vector.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0]["battletype"], "ready");
  EXPECT_EQ(ask(gamer, "/familybattlelist")["pvpbattle"], kStartSeconds + 5 * 3600);
  EXPECT_EQ(ask(gamer, "/familybattlelist")["fightfamily"], "新芽之家");
  expectRefused(gamer, {{"/familyfightreport", {{"pvpid", shown[0]["pvpid"]}}, ""}});

  pass(5 * 3600);
  // The four fights of the first round stay in the list and the two pairs of the next round join
  // behind them, 4 + 2 = 6. Index 4 is therefore the first fight still to come.
  shown = groups(gamer);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[0]["battletype"], "over");
  EXPECT_EQ(shown[4]["battletype"], "ready");

  // Every fighter of the losing side has fallen to one of the winner's.
  const Json report = ask(gamer, "/familyfightreport", {{"pvpid", shown[0]["pvpid"]}});
  // Summed over the winner's fighters and compared with the size of the losing side, so a fall
  // that is counted twice or credited to nobody breaks the equality.
  std::int64_t kills = 0;
  for (const Json& fighter : report["win"]["memberdata"]) kills += fighter["kill"].get<int>();
  EXPECT_EQ(kills, std::ssize(report["lost"]["memberdata"]));
  EXPECT_GT(report["win"]["memberdata"].size(), 1u);

  // Thursday's and Friday's rounds both fall due in this one step, with no request in between. The
  // list then holds the whole contest, 4 + 2 + 1 = 7 fights.
  pass(2 * 86400);
  const Json ended = ask(gamer, "/familybattlelist");
  EXPECT_EQ(ended["fights"].size(), 7u);
  // The bonus depends on how far the family came, which the test does not fix, so any of the four
  // values will do.
  EXPECT_THAT((std::vector<int>{1, 2, 3, 5}), Contains(ended["pvpbonus"].get<int>()));
  // Three days and five hours after Wednesday noon is Saturday at 17:00, so a new contest opens
  // the day after the final.
  EXPECT_EQ(ended["pvpbattle"], kStartSeconds + 3 * 86400 + 5 * 3600);

  // The next contest draws its groups anew.
  pass(86400);
  // The clock now stands exactly at Saturday 17:00. The new first round is already fought, which
  // gives its four fights and two new pairs, not seven old fights or four waiting ones.
  EXPECT_EQ(groups(gamer).size(), 6u);
}

TEST_F(FamilyWarTest, OnlyALeaderWithoutAManorChallengesAManorOncePerWeek) {
  // Family 7 holds no manor and family 2 holds the first one in the list, so the three roles cover
  // a permitted challenger, one without the right and one whose family is already a holder.
  const Gamer leader = member("小族长", "7", kLeader);
  const Gamer plain = member("小族员", "7", kMember);
  const Gamer holder = member("大族长", "2", kLeader);
  const Json manors = ask(leader, "/familyManorlist")["manors"];
  ASSERT_EQ(manors.size(), 4u);
  EXPECT_EQ(manors[0]["manor"], "kmanor_family_wind");
  EXPECT_EQ(manors[0]["battle"], "wait");
  // The computer-run families have challenged the two weakest holders.
  EXPECT_EQ(manors[3]["battle"], "ready");
  EXPECT_EQ(manors[3]["fightfamily"], "猛犸远征队");

  expectRefused(plain, {{"/familymanorchallenge", {{"fid", "2"}}, "只有族长才能发起挑战"}});
  expectRefused(holder, {{"/familymanorchallenge", {{"fid", "1"}}, "庄园家族不能发起挑战"}});
  // Neither refusal may use up the family's challenge for the week, since the valid one against
  // family 2 follows.
  expectRefused(leader,
                {{"/familymanorchallenge", {{"fid", "5"}}, "该家族没有庄园"},
                 {"/familymanorchallenge", {{"fid", "4"}}, "该庄园已经被其他家族发起挑战"}});
  ask(leader, "/familymanorchallenge", {{"fid", "2"}});
  // The target differs from the first challenge, which shows that the limit belongs to the
  // challenging family and not to the pair of families.
  expectRefused(leader, {{"/familymanorchallenge", {{"fid", "1"}}, "你的家族本周已经发起过挑战"}});
  // The holder is told the name of family 7, so a challenge is visible to both sides before the
  // battle.
  EXPECT_EQ(ask(holder, "/familyManorlist")["fightfamily"], "椰林小筑");

  // Saturday at 17:00 the manors are fought for, and the winner holds the manor.
  pass(3 * 86400 + 5 * 3600);
  const Json fought = ask(leader, "/familyManorlist");
  EXPECT_EQ(fought["manorbattle"], "over");
  EXPECT_EQ(fought["manors"][0]["battle"], "report");
  // The fight may go either way. The winner is read from the list, and the report, the manor's
  // name and the leader's own manor are then checked against that one id.
  const std::string winnerFid = fought["manors"][0]["fid"];
  EXPECT_THAT(winnerFid, testing::AnyOf("2", "7"));
  const Json report = ask(leader, "/familymanorreport", {{"fid", winnerFid}});
  EXPECT_EQ(report["win"]["name"], fought["manors"][0]["name"]);
  EXPECT_EQ(ask(leader, "/familyinfo")["manor"],
            winnerFid == "7" ? "kmanor_family_wind" : "kmanor_family_none");
  // The family has challenged this week as well, but the refusal expected here names the finished
  // contest.
  expectRefused(leader, {{"/familymanorchallenge", {{"fid", "1"}}, "本周的庄园争霸已经结束"}});
}

TEST_F(FamilyWarTest, LineUpsTakeOnlyTheMembersOwnPetsInTheirSlots) {
  const Gamer gamer = member("阿排", "7", kMember);
  // Two pets of one kind, so only their guids tell them apart and a line-up that matched by kind
  // would fail.
  const std::string fighter = give(gamer, kTiger);
  const std::string tiger = give(gamer, kTiger);
  patch(gamer, {{"onfightpet1", fighter}});
  // Until the member chooses, the line-ups hold its fighting pet.
  const auto slotted = [](const std::string& pet, int pos, int index) {
    return Json{{"petid", pet}, {"pos", pos}, {"index", index}};
  };
  // The default comes from onfightpet1 and stands at position 1, index 1, though no line-up has
  // been stored yet.
  EXPECT_EQ(ask(gamer, "/familyManorlist")["fightsetting"]["pets"],
            Json::array({slotted(fighter, 1, 1)}));

  // In order: an index out of range, an unknown line-up type, a pet the role does not own, a pet
  // that already stands in the line-up, a position out of range for the member, and the guard set
  // without the leader's right. The fourth shows that the default line-up counts too: the fighter
  // was never placed by a request.
  expectRefused(
      gamer,
      {
          {"/familyfightpet", {{"type", "fight"}, {"index", 7}, {"petid", tiger}, {"pos", 1}}, ""},
          {"/familyfightpet", {{"type", "war"}, {"index", 1}, {"petid", tiger}, {"pos", 1}}, ""},
          {"/familyfightpet",
           {{"type", "fight"}, {"index", 1}, {"petid", "nobody"}, {"pos", 1}},
           "没有找到这只宠物"},
          {"/familyfightpet",
           {{"type", "fight"}, {"index", 3}, {"petid", fighter}, {"pos", 1}},
           "这只宠物已经出战"},
          {"/familychangepos", {{"type", "fight"}, {"pos", 3}}, ""},
          {"/familyguardpet", {{"petid", tiger}}, "只有族长才能设置家族守护兽"},
      });
  // The first choice builds on the default instead of replacing it, so the fighter keeps slot 1
  // and the tiger joins it in slot 2.
  ask(gamer, "/familyfightpet", {{"type", "fight"}, {"index", 2}, {"petid", tiger}, {"pos", 2}});
  ask(gamer, "/familychangepos", {{"type", "fight"}, {"pos", 2}});
  const Json setting = ask(gamer, "/familybattlelist");
  EXPECT_EQ(setting["mypos"], 2);
  EXPECT_EQ(setting["pets"], Json::array({slotted(fighter, 1, 1), slotted(tiger, 2, 2)}));

  // A chosen line-up stays as chosen, also when it is empty.
  ask(gamer, "/familyfightpet", {{"type", "fight"}, {"index", 1}});
  ask(gamer, "/familyfightpet", {{"type", "fight"}, {"index", 2}});
  // The fighting pet is still set, so falling back to the default here would show one pet again.
  // The manor line-up was never chosen and keeps its default, which shows that the two are stored
  // apart.
  EXPECT_TRUE(ask(gamer, "/familybattlelist")["pets"].empty());
  EXPECT_EQ(ask(gamer, "/familyManorlist")["fightsetting"]["pets"].size(), 1u);

  // A manor holder's leader sets the guard, which its manor line-up then shows.
  const Gamer leader = member("阿守", "1", kLeader);
  const std::string guard = give(leader, kTiger);
  // The manor line-up refuses index 4, although the pet is the leader's own and the position is
  // valid.
  expectRefused(
      leader,
      {{"/familyfightpet", {{"type", "manor"}, {"index", 4}, {"petid", guard}, {"pos", 1}}, ""}});
  ask(leader, "/familyguardpet", {{"petid", guard}});
  EXPECT_EQ(ask(leader, "/familyManorlist")["fightsetting"]["familypet"], guard);
  // Without a petid the guard is withdrawn, and the key then disappears from the answer instead of
  // staying with an empty value.
  ask(leader, "/familyguardpet");
  EXPECT_FALSE(ask(leader, "/familyManorlist")["fightsetting"].contains("familypet"));
}

TEST_F(FamilyWarTest, APetThatLeavesTheRoleLeavesEveryLineUp) {
  // Gives the role a pet, optionally with fields such as its level patched in, and returns its
  // guid. The callbacks below hold this by reference, which works because they run before the test
  // ends.
  const auto pet = [this](const Gamer& gamer, int qzid, const Json& fields = Json::object()) {
    const std::string guid = give(gamer, qzid);
    if (!fields.empty()) patch(gamer, {{"pets", {{guid, fields}}}});
    return guid;
  };
  const Json grown = {{"level", 80}};
  /// Each readies the role to let the pet go that it returns, and `leave` lets it go.
  const struct {
    // Serves both as the name of the new role and as the trace that tells which way failed.
    const char* name;
    std::function<std::string(const Gamer&)> ready;
    std::function<void(const Gamer&, const std::string&)> leave;
  } ways[] = {
      {"阿拆",
       [&](const Gamer& gamer) {
         // The seeds and coins are there to pay for the dismantling, so that a shortage cannot
         // refuse it.
         server->grant(gamer.name, item::kFireSeed, 800);
         patch(gamer, {{"scoin", 30000}});
         return pet(gamer, kRabbit);
       },
       [this](const Gamer& gamer, const std::string& guid) {
         ask(gamer, "/gures/pet/dpos", {{"guid", guid}});
       }},
      {"阿融",
       [&](const Gamer& gamer) {
         server->grant(gamer.name, item::kWildBeastSoul, 1000);
         patch(gamer, {{"scoin", 500000}});
         return pet(gamer, kHumanDragon, grown);
       },
       [&](const Gamer& gamer, const std::string& guid) {
         // Two more pets are made as helpers, and their guids are joined by a semicolon. The pet
         // under test is the main one here; the next way puts it among the helpers.
         const std::string helpers = pet(gamer, kRabbit, grown) + ";" + pet(gamer, kTiger, grown);
         ask(gamer, "/gures/pet/mix", {{"main", guid}, {"assist", helpers}});
       }},
      {"阿辅",
       [&](const Gamer& gamer) {
         server->grant(gamer.name, item::kWildBeastSoul, 1000);
         patch(gamer, {{"scoin", 500000}});
         return pet(gamer, kRabbit, grown);
       },
       [&](const Gamer& gamer, const std::string& guid) {
         // The pet under test comes last in the helper list, so clearing only the main pet or the
         // first helper from the line-ups would be caught.
         ask(gamer, "/gures/pet/mix",
             {{"main", pet(gamer, kHumanDragon, grown)},
              {"assist", pet(gamer, kTiger, grown) + ";" + guid}});
       }},
      {"阿卖", [&](const Gamer& gamer) { return pet(gamer, kTiger); },
       [this](const Gamer& gamer, const std::string& guid) {
         ask(gamer, "/sell", {{"guid", guid}});
       }},
      {"阿清", [&](const Gamer& gamer) { return pet(gamer, kTiger); },
       [this](const Gamer& gamer, const std::string&) { ask(gamer, "/onekeysellpet"); }},
      {"阿转",
       [&](const Gamer& gamer) {
         return pet(gamer, item::kEvolvedSpecialPet, {{"level", 120}});
       },
       [&](const Gamer& gamer, const std::string& guid) {
         // The pet under test is the one given as mmguid; a second pet of level 140 is made for
         // the other side.
         ask(gamer, "/petrein",
             {{"mmguid", guid}, {"petguid", pet(gamer, kRabbit, {{"level", 140}})}});
       }},
      {"阿骑",
       [&](const Gamer& gamer) {
         // The wider stable makes room for the thirty dragons.
         patch(gamer, {{"activity", "exriding"}, {"petslots", 40}});
         return pet(gamer, kMossDragon);
       },
       [this](const Gamer& gamer, const std::string&) {
         // With the one from the preparation this makes exactly thirty, the price of the permit.
         // The request names only a kind, so with a spare dragon the trade could take thirty
         // others and leave the pet under test.
         server->grant(gamer.name, kMossDragon, 29);
         ask(gamer, "/petexchangeriding", {{"qzid", kMossDragon}});
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    // The leader of a manor-holding family, whose pet stands in both line-ups and guards the manor.
    const Gamer gamer = member(way.name, "1", kLeader);
    const std::string guid = way.ready(gamer);
    // Both line-ups are chosen explicitly, so each holds a stored reference to the pet that has to
    // go.
    for (const char* kind : {"fight", "manor"}) {
      ask(gamer, "/familyfightpet", {{"type", kind}, {"index", 1}, {"petid", guid}, {"pos", 1}});
    }
    ask(gamer, "/familyguardpet", {{"petid", guid}});
    // The quotes make the search match the guid as a whole JSON string and not as part of a longer
    // one.
    const std::string quoted = "\"" + guid + "\"";
    // Proves that the search does find the pet while it is in use. Without this, the last check of
    // the loop could pass on a wrong search text.
    ASSERT_NE(server->storedRole(gamer.name).find(quoted), std::string::npos);

    way.leave(gamer, guid);
    EXPECT_TRUE(thing(gamer, "pets", guid).is_null());
    EXPECT_EQ(ask(gamer, "/familybattlelist")["pets"], Json::array());
    EXPECT_EQ(ask(gamer, "/familyManorlist")["fightsetting"]["pets"], Json::array());
    // Searching the whole stored role also catches a reference left in a field that none of the
    // answers above shows.
    EXPECT_EQ(server->storedRole(gamer.name).find(quoted), std::string::npos);
  }
}

TEST_F(FamilyWarTest, WelfareMapsPayOnceADayAfterSixHoursThere) {
  const Gamer outsider = member("阿外", "7", kMember);
  expectRefused(outsider, {{"/changemap", {{"mapId", 2101}}, "只有四大家族才能进入噢"},
                           {"/familymapprofit", {{"mapid", 2101}}, "只有四大家族才能进入噢"}});

  const Gamer gamer = member("阿福", "1", kMember);
  EXPECT_EQ(ask(gamer, "/familyinfo")["timemanor"], "0;0;0");
  ask(gamer, "/changemap", {{"mapId", 2103}});
  pass(3600);
  // Three counters, one per welfare map, in seconds. Map 2103 has the second, which grows with the
  // clock while the role stays there.
  EXPECT_EQ(ask(gamer, "/familyinfo")["timemanor"], "0;3600;0");
  expectRefused(gamer, {{"/familymapprofit", {{"mapid", 2103}}, "该地图挂机未满6小时"}});

  pass(6 * 3600);
  // Seven hours have passed, 25200 seconds, but the counter stops at the six hours that the reward
  // needs, 21600.
  EXPECT_EQ(ask(gamer, "/familyinfo")["timemanor"], "0;21600;0");
  const std::int64_t coins = role(gamer)["scoin"];
  const Json rewards = ask(gamer, "/familymapprofit", {{"mapid", 2103}});
  EXPECT_EQ(role(gamer)["scoin"], coins + rewards[0]["COUNT"].get<std::int64_t>());
  // A value of -1 marks the map as paid for today.
  EXPECT_EQ(ask(gamer, "/familyinfo")["timemanor"], "0;-1;0");
  // The second request names a map that is no welfare map.
  expectRefused(gamer, {{"/familymapprofit", {{"mapid", 2103}}, "今日已领取过该地图的奖励"},
                        {"/familymapprofit", {{"mapid", 1001}}, ""}});

  // A new day begins the count anew.
  pass(86400);
  EXPECT_THAT(ask(gamer, "/familyinfo")["timemanor"].get<std::string>(), testing::StartsWith("0;"));
}

TEST_F(FamilyWarTest, TheWarehouseSellsToTheLeaderAndHandsOutToMembers) {
  // A family of level 5 with 7500 in funds buys at 70%.
  const Gamer leader = member("阿库", "4", kLeader);
  const Gamer plain = member("阿领", "4", kMember);
  expectRefused(plain, {{"/familywarehousebuy", {{"tag", "1"}}, "只有族长才能购买仓库商品"},
                        {"/familywarehouseget", {{"tag", "1"}}, "家族库存不足，请等待族长购买"}});
  expectRefused(leader, {{"/familywarehouseget", {{"tag", "1"}}, "族长不可以领取仓库商品"},
                         {"/familywarehousebuy", {{"tag", "9"}}, ""}});
  // The price already includes the discount: 2100 is 70% of 3000.
  EXPECT_EQ(ask(leader, "/familywarehouse")[0]["PRICE"], 2100);

  ask(leader, "/familywarehousebuy", {{"tag", "1"}});
  ask(leader, "/familywarehousebuy", {{"tag", "1"}});
  EXPECT_EQ(ask(leader, "/familyinfo")["money"], 7500 - 2 * 2100);
  // Each purchase adds one portion to a stock that the whole family sees.
  EXPECT_EQ(ask(plain, "/familywarehouse")[0]["LEFTCOUNT"], 2);
  // After two purchases 7500 - 4200 = 3300 is left, less than this item costs.
  expectRefused(leader, {{"/familywarehousebuy", {{"tag", "6"}}, "你的家族资金不足"}});

  // A member of level 1 takes twice a day.
  EXPECT_EQ(ask(plain, "/familyinfo")["storeget"], 2);
  const std::int64_t meat = countOf(plain, item::kPetMeat);
  ask(plain, "/familywarehouseget", {{"tag", "1"}});
  EXPECT_EQ(countOf(plain, item::kPetMeat), meat + 50);
  ask(plain, "/familywarehouseget", {{"tag", "1"}});
  // The two takes have emptied the stock. Buying once more leaves the daily limit as the only
  // reason to refuse the third take; otherwise the stock could be the cause.
  ask(leader, "/familywarehousebuy", {{"tag", "1"}});
  expectRefused(plain, {{"/familywarehouseget", {{"tag", "1"}}, "你今日可领取次数不足！"}});
  EXPECT_EQ(ask(plain, "/familyinfo")["storeget"], 0);
  pass(86400);
  EXPECT_EQ(ask(plain, "/familyinfo")["storeget"], 2);
}

}  // namespace
}  // namespace vaxo::server
