/*
 * Fights the hundred floors until the role falls, then revives it, and checks the limits of a run
 * and the sweep to the week's best floor. A run keeps its own copy of the fighters: the cache
 * shows their life and the next keeper, and each fight continues from there. The role itself
 * records the floors reached, which are cleared by day and by week.
 */
#include "server/core/moment.h"
#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

class ServerHundred : public ServerTest {
 protected:
  // The body runs after gamer is initialised, although gamer is declared below. The pet at
  // position 1 makes two fighters on the role's side.
  ServerHundred() {
    patch(gamer, {{"level", 40}, {"basevit", 80}, {"basestr", 120}});
    ask(gamer, "/changePet", {{"pos", 1}, {"guid", role(gamer)["pets"][0]["GUID"]}});
  }

  const Gamer gamer = newGamer("闯关者");
};

TEST_F(ServerHundred, ARunCarriesLifeKeepsItsOutfitEndsInDeathAndIsRevived) {
  Json cache = ask(gamer, "/vencache");
  EXPECT_EQ(cache["role"], Json::array());
  expectRefused(gamer, {{"/venRelive100P"}});
  // Taken before the run, as the patch inside the loop changes the role's life later.
  const Json fullLife = role(gamer)["hp"];

  int floors = 0;
  bool wounded = false;
  // Ends with the first lost fight, whose answer has no fr. The break skips the increment, so
  // floors counts only the floors that were won.
  for (;; ++floors) {
    const Json answer = ask(gamer, "/nextfight100P");
    const Json& fighters = answer["fd"][0]["data"];
    // Still the life from the start of the run, in spite of the patch to vitality after each
    // floor.
    EXPECT_EQ(fighters[0]["tol_hp"], fullLife);
    // The cache was read before this fight, so it must have announced the keeper correctly.
    // Indexes 0 and 1 are the role's side.
    EXPECT_EQ(fighters[2]["name"], cache["floor"][0]["name"]);
    if (floors > 0) {
      EXPECT_EQ(fighters[0]["cur_hp"], cache["role"][0]["cur_hp"]);
      wounded |= fighters[0]["cur_hp"] < fullLife;
    }
    cache = ask(gamer, "/vencache");
    if (!answer.contains("fr")) break;
    for (const Json& member : cache["role"]) {
      // After a won floor each fighter goes on with at least a fifth of its life.
      EXPECT_GE(member["cur_hp"], member["hp"].get<int>() / 5);
    }
    patch(gamer, {{"basevit", 5000}});
  }
  // Without at least one wounded start, the comparison of carried life would prove nothing.
  EXPECT_TRUE(wounded);
  EXPECT_EQ(role(gamer)["dayfloor"], floors);
  EXPECT_EQ(role(gamer)["weekfloor"], floors);
  EXPECT_EQ(cache["role"][0]["cur_hp"], 0);
  EXPECT_EQ(cache["role"][1]["cur_hp"], 0);
  expectRefused(gamer, {{"/nextfight100P", {}, "0x445"}, {"/venRelive100P", {}, "治愈之翼不足"}});

  server->grant(gamer.name, item::kHealingWing);
  EXPECT_EQ(ask(gamer, "/venRelive100P")["result"], "ok");
  EXPECT_EQ(countOf(gamer, item::kHealingWing), 0);
  const Json again = ask(gamer, "/nextfight100P")["fd"][0]["data"];
  // Compared with the role's present life and not with fullLife, so a revived run takes up the
  // raised vitality. The keeper is still the one that won.
  EXPECT_EQ(again[0]["cur_hp"], role(gamer)["hp"]);
  EXPECT_EQ(again[2]["name"], cache["floor"][0]["name"]);
}

TEST_F(ServerHundred, ThereIsNoFightBelowLevelTwentyOrAboveTheLastFloor) {
  patch(gamer, {{"level", 19}});
  expectRefused(gamer, {{"/nextfight100P", {}, "0x445"}});
  patch(gamer, {{"level", 140}, {"dayfloor", 100}});
  expectRefused(gamer, {{"/nextfight100P", {}, "0x445"}});
  EXPECT_FALSE(ask(gamer, "/vencache").contains("floor"));
}

TEST_F(ServerHundred, VipsSweepToTheWeeksBestWhichIsForgottenOnSaturdayAtThree) {
  const Fields claim{{"get", 1}};
  patch(gamer, {{"weekfloor", 37}, {"vip", 3}});
  EXPECT_EQ(ask(gamer, "/giftinfo100P")["cur"], Json::array());
  expectRefused(gamer, {{"/vip100PType"}, {"/giftinfo100P", claim}});

  // With empty purses, the balances afterwards equal the rewards.
  patch(gamer, {{"vip", 4}, {"scoin", 0}, {"dcoin", 0}});
  const Json swept = ask(gamer, "/vip100PType");
  EXPECT_EQ(role(gamer)["scoin"], swept[0]["COUNT"]);
  EXPECT_EQ(role(gamer)["dayfloor"], 37);
  // Asking without get only shows the gift; with get the same gift is paid out, once.
  const Json offer = ask(gamer, "/giftinfo100P");
  EXPECT_EQ(ask(gamer, "/giftinfo100P", claim), offer);
  EXPECT_EQ(role(gamer)["dcoin"], offer["cur"][0]["COUNT"]);
  expectRefused(gamer, {{"/vip100PType"}, {"/giftinfo100P", claim}});

  // From Wednesday noon to one second before Saturday 03:00. The day's floor is already cleared at
  // this point and the week's best is not.
  pass(2 * kSecondsPerDay + 15 * kSecondsPerHour - 1);
  const Json firstKeeper = ask(gamer, "/vencache")["floor"];
  EXPECT_EQ(role(gamer)["dayfloor"], 0);
  EXPECT_EQ(role(gamer)["weekfloor"], 37);
  EXPECT_EQ(role(gamer)["vengift"], 1);
  pass(1);
  EXPECT_EQ(role(gamer)["weekfloor"], 0);
  EXPECT_NE(ask(gamer, "/vencache")["floor"], firstKeeper);
}

}  // namespace
}  // namespace vaxo::server
