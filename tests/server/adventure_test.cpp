/*
 * Plays the adventure side of the server through its requests: fights, bosses and maps, gifts,
 * gains for time away, fast fights and hunts. Each test takes a player, bends single values with
 * patch where it needs to, and checks both the answers and the role read afterwards. A plain ask
 * for a fight leaves the test clock alone; watchFight also moves it on by the time a client would
 * spend showing the fight.
 */
#include <gmock/gmock.h>

#include "server/core/moment.h"
#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The steps in which the battle screen plays a script.
int stepsOf(const Json& script) {
  // The count begins at 1, and a run of follow or mutil events later in the script adds one step
  // in all: att, att with follow, att with follow, lost gives 1 + 1 + 1 + 0 + 0 = 3. The script
  // must not be empty. Its first event is compared with itself, so a follow there adds nothing.
  int steps = 1;
  Json previous = script.front();
  for (const Json& event : script) {
    const std::set<Json> played{"att", "cri", "miss", "skill", "sw"};
    const bool merged = (event.contains("follow") && previous.contains("follow")) ||
                        (event.contains("mutil") && previous.contains("mutil"));
    steps += played.contains(event["fe"]) && !merged;
    previous = event;
  }
  return steps;
}

class ServerAdventure : public ServerTest {
 protected:
  /// Lets the time pass that the client needs for it.
  Json watchFight(const Gamer& gamer, const Fields& form = {}) {
    const Json answer = ask(gamer, "/battle", form);
    // A fight of 5 steps whose last event has a cd of 3 takes 5 x 1650 + 4 x 1000 = 12250 ms. The
    // clock moves after the answer, so the next request comes when the show is over.
    nowMs += 1650 * stepsOf(answer["fd"]) + 1000 * (answer["fd"].back()["cd"].get<int>() + 1);
    return answer;
  }

  void followTheGuide(const Gamer& gamer) {
    ask(gamer, "/addpoint", {{"vit", 3}, {"str", 3}, {"sta", 2}, {"spd", 2}});
    ask(gamer, "/changeEquip", {{"pos", 2}, {"guid", role(gamer)["equips"][0]["GUID"]}});
    // The hunt has to come before the pets are read, since the second pet is the one it brings. A
    // failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(ask(gamer, "/hunt")["pet"].size(), 1);
    const Json pets = role(gamer)["pets"];
    ask(gamer, "/changePet", {{"pos", 1}, {"guid", pets[0]["GUID"]}});
    ask(gamer, "/changePet", {{"pos", 2}, {"guid", pets[1]["GUID"]}});
  }

  std::string marquee() { return post("/msg", {{"sid", "1"}, {"time", 0}}).dump(); }
};

TEST_F(ServerAdventure, ANewcomerWinsBeatsTheFirstBossAndIsLevelTenInAboutTenMinutes) {
  for (const char* name : {"甲", "乙", "丙", "丁"}) {
    const Gamer gamer = newGamer(name);
    const std::int64_t start = nowMs;
    for (int fight = 0; fight < 5; ++fight) EXPECT_TRUE(watchFight(gamer).contains("fr"));
    followTheGuide(gamer);
    // Map 1002 stays shut until this boss has fallen.
    ASSERT_TRUE(watchFight(gamer, {{"boss", "true"}}).contains("fr"));
    ask(gamer, "/changemap", {{"mapId", 1002}});

    int fights = 0;
    int steps = 0;
    // The cap of 200 ends the loop if a player stops gaining levels.
    for (; role(gamer)["level"] < 10 && fights < 200; ++fights) {
      steps += stepsOf(watchFight(gamer)["fd"]);
    }
    // Reading the guide takes a player another minute or two.
    EXPECT_NEAR((nowMs - start) / 60'000.0, 9, 2);
    EXPECT_THAT(steps / fights, testing::AllOf(testing::Ge(3), testing::Le(10)));
    EXPECT_GE(role(gamer)["pets"][0]["level"], 9);
    EXPECT_EQ(ask(gamer, "/back"), Json::object()) << "watched fights are not time away";
  }
}

TEST_F(ServerAdventure, ALostFightBringsNothingAndLowersTheWinRate) {
  const Gamer gamer = newGamer("莽夫");
  // A newcomer is put on a map far too hard, so both the plain and the boss fight are lost.
  patch(gamer, {{"map", 1010}});
  const Json before = role(gamer);
  for (const Fields& form : {Fields(), Fields{{"boss", "true"}}}) {
    const Json answer = ask(gamer, "/battle", form);
    EXPECT_EQ(answer["fd"].back()["fe"], "lost");
    EXPECT_FALSE(answer.contains("fr") || answer.contains("ft"));
  }
  const Json after = role(gamer);
  EXPECT_LT(after["winrate"], before["winrate"]);
  for (const char* key : {"exp", "scoin", "others"}) EXPECT_EQ(after[key], before[key]);
  EXPECT_EQ(ask(gamer, "/quick")["exp"], 0);
}

TEST_F(ServerAdventure, BossesOpenTheNextMapAndEachEarnsOneGift) {
  const Gamer gamer = newGamer("勇者");
  patch(gamer, {{"level", 60}, {"dcoin", 0}});
  // Level 60 alone does not open 1002 before the first boss has fallen, and there is no gift to
  // fetch yet.
  expectRefused(gamer, {{"/changemap", {{"mapId", 1002}}},
                        {"/changemap", {{"mapId", 1001}}},
                        {"/changemap", {{"mapId", 2001}}},
                        {"/changemap", {{"mapId", 2101}}},
                        {"/changemap", {{"mapId", 7}}},
                        {"/bossgift"},
                        {"/battle", {{"king", "true"}}},
                        {"/battle", {{"activity", "defend_low"}}}});

  ask(gamer, "/battle", {{"boss", "true"}});
  expectRefused(gamer, {{"/battle", {{"boss", "true"}}}});
  EXPECT_THAT(marquee(), HasSubstr("铁钳蟹王"));
  EXPECT_EQ(ask(gamer, "/changemap", {{"mapId", 1002}}),
            Json({{"map", 1002}, {"lasthunt", kStartSeconds}, {"interval", 600}}));
  ask(gamer, "/battle", {{"boss", "true"}});

  // Both bosses were beaten before the first gift was fetched, so gifts wait and are paid in
  // order, 10 and then 20; dcoin began at 0.
  EXPECT_EQ(ask(gamer, "/bossgift")[0]["COUNT"], 10);
  EXPECT_EQ(ask(gamer, "/bossgift")[0]["COUNT"], 20);
  EXPECT_EQ(role(gamer)["dcoin"], 30);
  expectRefused(gamer, {{"/bossgift"}});
}

TEST_F(ServerAdventure, TheVeteranShowsSkillsAndSuitsFreesTheSpecialPetAndBeatsTheKing) {
  restart("veteran");
  const Gamer gamer = enterAsGuest();
  std::string scripts;
  for (int fight = 0; fight < 30; ++fight) scripts += ask(gamer, "/battle")["fd"].dump();
  EXPECT_THAT(scripts, AllOf(HasSubstr("夺取"), HasSubstr(R"("skill")"), HasSubstr(R"("cure")")));

  // With petslots at 1 the pet count must still rise by one: the boss's pet is not turned away for
  // lack of room.
  patch(gamer, {{"map", 1019}, {"petslots", 1}, {"basestr", 3000}});
  const Json pets = role(gamer)["pets"];
  EXPECT_THAT(ask(gamer, "/battle", {{"boss", "true"}})["fr"].get<Rewards>(),
              Contains(Reward{item::kSpecialPet, 1}));
  EXPECT_EQ(role(gamer)["pets"].size(), pets.size() + 1);

  EXPECT_TRUE(ask(gamer, "/battle", {{"king", "true"}}).contains("fr"));
  EXPECT_EQ(role(gamer)["reinmark1"], 1);
  expectRefused(gamer, {{"/battle", {{"king", "true"}}}});

  // Magatama are needed for the first rebirth; the sky island opens only after it.
  patch(gamer, {{"reincarnation", 0}});
  expectRefused(gamer, {{"/changemap", {{"mapId", 1016}}, "转生后才能进入天空岛"}});
  ask(gamer, "/changemap", {{"mapId", 2002}});
  const auto magatama = countOf(gamer, 30177);
  ask(gamer, "/quick");
  EXPECT_GT(countOf(gamer, 30177), magatama);
}

TEST_F(ServerAdventure, TimeAwayPaysOnceWhatTheClientEstimates) {
  const Gamer gamer = newGamer("归人");
  pass(8 * kSecondsPerHour);
  // A client that wakes may ask for its next fight before it asks for its gains.
  ask(gamer, "/battle");
  const Json before = role(gamer);
  const Json gains = ask(gamer, "/back");
  const Json after = role(gamer);

  // The first map has one beast of 16 points on average every ten seconds.
  const double estimate = 8 * 360 * 16;
  EXPECT_EQ(gains["time"], 8 * kSecondsPerHour);
  // The estimate is 8 x 360 x 16 = 46080, so 41472 to 50688 passes.
  EXPECT_NEAR(gains["exp"].get<double>(), estimate, 0.1 * estimate);
  EXPECT_EQ(gains["level"], after["level"]);
  EXPECT_EQ(gains["scoin"], after["scoin"].get<int>() - before["scoin"].get<int>());
  EXPECT_EQ(gains["pets"], after["pets"].size() - before["pets"].size());
  EXPECT_LT(after["pets"].size(), after["petslots"]) << "a hunt still finds room";
  EXPECT_EQ(after["equips"].size(), after["bagslots"]);
  EXPECT_GT(gains["equipsell"], 0);
  EXPECT_EQ(gains["equips"][0], 0) << "the worst pieces are the ones sold";

  // Less than a minute away earns nothing, and adds up with the next absence.
  EXPECT_EQ(ask(gamer, "/back"), Json::object());
  // This hour has to be collected first, or it would count toward the seconds below.
  pass(kSecondsPerHour);
  ask(gamer, "/back");
  pass(30);
  EXPECT_EQ(ask(gamer, "/back"), Json::object());
  pass(40);
  EXPECT_EQ(ask(gamer, "/back")["time"], 70);
  // Pay stops at one day, however long the absence.
  pass(5 * kSecondsPerDay);
  EXPECT_EQ(ask(gamer, "/back")["time"], kSecondsPerDay);
}

TEST_F(ServerAdventure, FastFightsAreFreeOnceADayThenCostDiamondsOrAStone) {
  const Gamer gamer = newGamer("急先锋");
  const Fields buy{{"excid", "GOTFASTFIGHT"}};
  // At 50 a purchase, 149 allows two and leaves 49, one short of a third.
  patch(gamer, {{"dcoin", 149}, {"dffmark", 1}});
  EXPECT_EQ(ask(gamer, "/quick")["time"], 2 * kSecondsPerHour);
  expectRefused(gamer, {{"/quick"}, {"/quick/stone"}, {"/excinv", {{"excid", "NOTHING"}}}});

  ask(gamer, "/excinv", buy);
  EXPECT_GT(ask(gamer, "/quick")["exp"], 0);
  // The 99 diamonds left would still pay, so it is the daily count that refuses; the stone is not
  // bound by it.
  expectRefused(gamer, {{"/quick"}, {"/excinv", buy, "今日的快战次数已经用完"}});
  server->grant(gamer.name, item::kFireStone);
  EXPECT_GT(ask(gamer, "/quick/stone")["exp"], 0);
  EXPECT_EQ(countOf(gamer, item::kFireStone), 0);

  pass(kSecondsPerDay);
  ask(gamer, "/quick");
  ask(gamer, "/excinv", buy);
  EXPECT_EQ(role(gamer)["dcoin"], 49);
  expectRefused(gamer, {{"/excinv", buy, "钻石不足"}});
}

TEST_F(ServerAdventure, HuntsWaitForTheirTimeOrCostDiamondsAndRespectFullBags) {
  const Gamer gamer = newGamer("猎手");
  const Json first = ask(gamer, "/hunt");
  EXPECT_EQ(role(gamer)["pets"][1]["QZID"], first["pet"][0]["QZID"]);
  // A free hunt comes after 600 seconds and a paid one costs 30, so both miss by one.
  pass(599);
  patch(gamer, {{"dcoin", 29}});
  expectRefused(gamer, {{"/hunt"}, {"/hunt", {{"cast", 1}}, "钻石不足"}});

  // 300 pays for ten hunts. The two pets already held fill the slots, so each hunt brings its one
  // treasure and nothing else.
  patch(gamer, {{"dcoin", 300}, {"bagslots", 1}, {"petslots", 2}});
  for (int hunt = 0; hunt < 10; ++hunt) {
    const Json result = ask(gamer, "/hunt", {{"cast", 1}});
    EXPECT_EQ(result["pet"], Json::array());
    EXPECT_EQ(result["equip"], Json::array());
    EXPECT_EQ(result["treas"].size(), 1);
  }
  EXPECT_EQ(role(gamer)["dcoin"], 0);
  // This makes 600 seconds since the first hunt. The paid hunts must not have restarted the wait,
  // as no dcoin is left to pay with.
  pass(1);
  ask(gamer, "/hunt");
}

}  // namespace
}  // namespace vaxo::server
