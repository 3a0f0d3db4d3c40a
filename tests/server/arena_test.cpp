/*
 * Checks the arena: fights for rank and coins, bought protection, weakened pets, the evening
 * reward and the ranking boards. Players come from contender, which sets level and base values far
 * enough apart that a test knows who will win. The last rival of a search, index 2, often serves
 * as the known opponent, so the order in which contenders are made matters.
 */
#include <set>

#include "server/core/moment.h"
#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

class ServerArena : public ServerTest {
 protected:
  Gamer contender(const std::string& name, int level, const std::string& sid = "1") {
    const Gamer gamer = newGamer(name, sid);
    patch(gamer, {{"level", level}, {"basevit", 2 * level}, {"basestr", 3 * level}});
    role(gamer);
    return gamer;
  }
};

TEST_F(ServerArena, AWinTakesTheRankAndATenthOfTheCoinsOfARealRole) {
  const Gamer victim = contender("富翁", 10);
  const Gamer robber = contender("大盗", 50);
  patch(victim, {{"scoin", 12345}});
  const Json rival = ask(robber, "/pvpsearch")[2];
  ASSERT_EQ(rival["name"], "富翁");

  const Fields target{{"target", rival["id"]}};
  EXPECT_EQ(ask(robber, "/pkchk", target)["result"], "y");
  const Json answer = ask(robber, "/pk", target);
  EXPECT_TRUE(answer.contains("ft"));
  // A tenth of 12345 is cut down to 1234, and the same whole number moves from one role to the
  // other.
  EXPECT_EQ(answer["fr"][0]["COUNT"], 1234);
  EXPECT_EQ(role(robber)["rank"], rival["rank"]);
  EXPECT_EQ(role(robber)["scoin"], 2000 + 1234);
  EXPECT_EQ(role(victim)["rank"], rival["rank"].get<int>() + 1);
  EXPECT_EQ(role(victim)["scoin"], 12345 - 1234);
  EXPECT_EQ(countOf(robber, item::kTaskArena), 1);

  EXPECT_EQ(ask(robber, "/pkchk", target)["result"], "n");
  // The first refresh is paid for and leaves too few coins for the second one below.
  ask(robber, "/pvpsearch", {{"refresh", 1}});
  expectRefused(robber, {{"/pk", target},
                         {"/pk", {{"target", role(robber)["id"]}}},
                         {"/pvpsearch", {{"refresh", 1}}, "石币不足"}});
  // The arena starts at level 10, so 9 is refused.
  expectRefused(contender("新手", 9), {{"/pvpsearch"}, {"/buygurad"}});
}

TEST_F(ServerArena, TheStrongestClimbsToTheTopAndStillFindsThreeRivals) {
  const Gamer gamer = contender("霸主", 140);
  patch(gamer, {{"basevit", 50000}, {"basestr", 50000}});
  // Ten wins against the best placed rival have to be enough for rank 1; any rounds after that
  // check that someone at the top still gets three rivals.
  for (int fight = 0; fight < 10; ++fight) {
    const Json rivals = ask(gamer, "/pvpsearch");
    ASSERT_EQ(rivals.size(), 3);
    EXPECT_GE(rivals[2]["level"], 10);
    EXPECT_LT(rivals[0]["rank"], rivals[1]["rank"]);
    EXPECT_LT(rivals[1]["rank"], rivals[2]["rank"]);
    ask(gamer, "/pk", {{"target", rivals[0]["id"]}});
  }
  EXPECT_EQ(role(gamer)["rank"], 1);
  EXPECT_EQ(ask(gamer, "/ladder", {{"type", "pvp"}})["list"][0]["name"], "霸主");
}

TEST_F(ServerArena, ProtectionKeepsChallengersOffForTwoHours) {
  const Gamer shy = contender("隐士", 10);
  const Gamer bold = contender("大盗", 50);
  const Fields target{{"target", ask(bold, "/pvpsearch")[2]["id"]}};
  EXPECT_EQ(ask(shy, "/buygurad"), std::to_string(nowMs));
  EXPECT_EQ(role(shy)["dcoin"], 50);

  // One minute is left of the two hours; at exactly two hours the role can be found again.
  pass(2 * kSecondsPerHour - 60);
  EXPECT_EQ(ask(bold, "/pkchk", target)["result"], "n");
  expectRefused(bold, {{"/pk", target}});
  expectRefused(shy, {{"/buygurad", {}, "你还在保护时间内"}});
  EXPECT_NE(ask(bold, "/pvpsearch")[2]["name"], "隐士");

  pass(60);
  EXPECT_EQ(ask(bold, "/pvpsearch")[2]["name"], "隐士");
  // The 50 diamonds left would pay once more, so the refusal comes from dgtmark.
  patch(shy, {{"dgtmark", 0}});
  expectRefused(shy, {{"/buygurad"}});
}

TEST_F(ServerArena, AFallenPetIsWeakUntilItIsHealed) {
  contender("强者", 100);
  const Gamer gamer = contender("弱者", 10);
  const std::string pet = role(gamer)["pets"][0]["GUID"];
  ask(gamer, "/pkcpp", {{"pos", 2}, {"guid", pet}});
  // No pet is weak yet, this one already stands in position 2, the other guid is unknown, and
  // there is no position 3.
  expectRefused(gamer, {{"/pkclean"},
                        {"/pkcpp", {{"pos", 1}, {"guid", pet}}},
                        {"/pkcpp", {{"pos", 1}, {"guid", "nobody"}}},
                        {"/pkcpp", {{"pos", 3}}}});

  const Json rank = role(gamer)["rank"];
  // Fights the stronger role, loses, and returns the pet's life as the first event of the script
  // gives it. Each call also leaves the pet weak for the next one.
  const auto lifeOfPetInALostFight = [&] {
    const Json answer = ask(gamer, "/pk", {{"target", ask(gamer, "/pvpsearch")[2]["id"]}});
    EXPECT_FALSE(answer.contains("fr"));
    return answer["fd"][0]["data"][1]["tol_hp"];
  };
  const Json fresh = lifeOfPetInALostFight();
  EXPECT_EQ(thing(gamer, "pets", pet)["weak"], nowMs.load());
  EXPECT_LT(lifeOfPetInALostFight(), fresh);
  EXPECT_EQ(ask(gamer, "/pkclean"), Json({{"cast", 20}, {"pets", {pet}}}));
  EXPECT_EQ(lifeOfPetInALostFight(), fresh);
  EXPECT_EQ(role(gamer)["rank"], rank);

  ask(gamer, "/pkcpp", {{"pos", 2}});
  EXPECT_FALSE(role(gamer).contains("onpvpfightpet2"));
}

TEST_F(ServerArena, EachEveningPaysTheRanksReward) {
  const Gamer gamer = contender("常客", 10);
  ask(gamer, "/pvpsearch");
  // The reward falls due nine hours after the start of the clock, to the second.
  pass(9 * kSecondsPerHour - 1);
  EXPECT_EQ(role(gamer)["honor"], 0);
  pass(1);
  EXPECT_EQ(role(gamer)["honor"], 320);
  // Two more evenings pass without a request, and the next one finds both paid: 3 x 320 = 960.
  pass(2 * kSecondsPerDay);
  EXPECT_EQ(role(gamer)["honor"], 3 * 320);
  EXPECT_EQ(role(gamer)["dcoin"], 100 + 3 * 60);
}

TEST_F(ServerArena, EachBoardRanksAHundredRolesOfItsOwnServer) {
  const Gamer gamer = contender("榜首", 140);
  const Gamer stranger = contender("外人", 140, "2");
  // The stranger is stronger but belongs to server 2, so finding this player first on the combat
  // board also shows that the stranger was kept out.
  patch(gamer, {{"basestr", 50000}, {"weekfloor", 101}, {"vip", 16}});
  patch(stranger, {{"basestr", 90000}});
  for (const std::string type : {"pvp", "tower", "vip", "combat"}) {
    SCOPED_TRACE(type);
    const Json answer = ask(gamer, "/ladder", {{"type", type}});
    EXPECT_GT(answer["expire"], kStartSeconds);
    std::set<std::string> names;
    std::vector<int> merits;
    for (const Json& row : answer["list"]) {
      names.insert(row["name"].get<std::string>());
      // In pvp val is a rank, where less is better, so its sign is turned to let one falling order
      // fit all four boards.
      merits.push_back(row["val"].get<int>() * (type == "pvp" ? -1 : 1));
    }
    EXPECT_EQ(names.size(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(merits, std::greater{}));
    EXPECT_EQ(answer["list"][0]["name"] == "榜首", type != "pvp");
  }
  expectRefused(gamer, {{"/ladder", {{"type", "wealth"}}}});

  const Json board = ask(gamer, "/ladder", {{"type", "pvp"}});
  restart();
  EXPECT_EQ(ask(gamer, "/ladder", {{"type", "pvp"}}), board);
}

}  // namespace
}  // namespace vaxo::server
