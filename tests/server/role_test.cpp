#include "server/model/role.h"

#include "server/core/moment.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using ServerRole = ServerTest;

TEST_F(ServerRole, ANewRoleIsReadyForTheGuide) {
  const Gamer gamer = enterAsGuest();
  EXPECT_EQ(attempt(gamer, "/role").at("error"), "create");
  const Json record = ask(gamer, "/newrole",
                          {{"playername", "阿一"}, {"pet", 20046}, {"imageId", 902}, {"npoe", 10}});

  EXPECT_EQ(record, role(gamer));
  EXPECT_GE(record.at("skillpoints"), 5);
  EXPECT_EQ(record.at("equips").at(0).at("position"), 2);
  EXPECT_FALSE(record.contains("position2"));
  EXPECT_EQ(record.at("pets").at(0).at("QZID"), 20046);
  EXPECT_GT(kStartSeconds - record.at("lasthunt").get<int>(), record.at("huntinterval"));
  EXPECT_EQ(record.at("petRecord"), "0;4000");

  const Json summary = post("/roleinfo", {{"uid", gamer.uid}, {"sid", "1"}});
  EXPECT_EQ(summary.at("roleimg"), 902);
  EXPECT_EQ(summary.at("combateffectiveness"), record.at("combateffectiveness"));
  EXPECT_EQ(post("/roleinfo", {{"uid", gamer.uid}, {"sid", "2"}}), Json::object());
}

TEST_F(ServerRole, ARefusedCreationLeavesNoRoleBehind) {
  newGamer("阿一");
  const Gamer gamer = enterAsGuest();
  const Fields good{{"playername", "阿二"}, {"pet", 20046}, {"imageId", 902}, {"npoe", 10}};
  for (const auto& [field, value] :
       std::vector<std::pair<std::string, Json>>{{"playername", "阿一"},
                                                 {"playername", "一二三四五六七"},
                                                 {"playername", "[a]"},
                                                 {"playername", "我"},
                                                 {"playername", "sys"},
                                                 {"playername", "\xff\xfe"},
                                                 {"pet", 20090},
                                                 {"imageId", 904},
                                                 {"npof", 10},
                                                 {"npoe", 99}}) {
    Fields fields = good;
    fields[field] = value;
    EXPECT_TRUE(attempt(gamer, "/newrole", fields).contains("error")) << field;
    EXPECT_EQ(attempt(gamer, "/role").at("error"), "create");
  }

  EXPECT_EQ(ask(gamer, "/chkname", {{"name", "阿一"}}).at("result"), "false");
  EXPECT_EQ(ask(gamer, "/chkname", {{"name", "阿二"}}).at("result"), "true");
  EXPECT_EQ(ask(enterAsGuest("2"), "/chkname", {{"name", "阿一"}}).at("result"), "true");
  ask(gamer, "/newrole", good);
  Fields second = good;
  second["playername"] = "阿三";
  EXPECT_EQ(attempt(gamer, "/newrole", second).at("error"), "你已经创建过角色了");
}

TEST_F(ServerRole, TalentPointsGiveWhatTheTalentPagePreviews) {
  const Gamer gamer = newGamer("阿一");
  patch(gamer, {{"skillpoints", 80}, {"basestr", 2490}});
  expectRefused(gamer, {{"/addpoint", {{"vit", 81}, {"str", 0}, {"sta", 0}, {"spd", 0}}},
                        {"/addpoint", {{"vit", 90}, {"str", -20}, {"sta", 0}, {"spd", 0}}},
                        {"/addpoint", {{"vit", 1.5}, {"str", 0}, {"sta", 0}, {"spd", 0}}},
                        {"/addpoint", {{"vit", 5}}}});

  const Json before = role(gamer);
  const Json after = ask(gamer, "/addpoint", {{"vit", 5}, {"str", 20}, {"sta", 8}, {"spd", 40}});
  for (const auto& [key, gain] : std::map<std::string, double>{{"skillpoints", -73},
                                                               {"hp", 254},
                                                               {"att", 20},
                                                               {"def", 8},
                                                               {"dex", 40},
                                                               {"cri", 0.25},
                                                               {"tou", 0.1},
                                                               {"hit", 1},
                                                               {"dod", 0.8}}) {
    EXPECT_NEAR(after.at(key).get<double>() - before.at(key).get<double>(), gain, 1e-6) << key;
  }
  // The client erases every scalar that the answer lacks.
  for (const auto& [key, value] : before.items()) {
    EXPECT_TRUE(value.is_array() || after.contains(key)) << key;
  }
}

TEST_F(ServerRole, AllowancesAreRenewedAtLocalMidnightAndOnMondays) {
  const Gamer gamer = newGamer("阿一");
  patch(gamer, {{"daygift", 0}, {"weekgift", 0}, {"drsmark", 0}, {"vip", 2}});
  nowMs = (Moment{nowMs}.midnight() + kSecondsPerDay - 1) * 1000;
  EXPECT_EQ(role(gamer).at("daygift"), 0);

  pass(1);
  const Json thursday = role(gamer);
  EXPECT_EQ(thursday.at("daygift"), 1);
  EXPECT_EQ(thursday.at("drsmark"), 8);
  pass(3 * kSecondsPerDay);
  EXPECT_EQ(role(gamer).at("weekgift"), 0);
  pass(kSecondsPerDay);
  EXPECT_EQ(role(gamer).at("weekgift"), 1);
}

TEST_F(ServerRole, TheMarqueeDeliversEachRecentMessageOfItsServerOnce) {
  newGamer("阿一");
  const Json first = post("/last", {{"sid", "1"}}).at(0);
  newGamer("阿二");
  newGamer("阿三", "2");

  const Json since = post("/msg", {{"sid", "1"}, {"time", first.at("create")}});
  ASSERT_EQ(since.size(), 1);
  EXPECT_EQ(since[0].at("args"), "阿二;火精灵");
  EXPECT_EQ(post("/msg", {{"sid", "1"}, {"time", 0}}), Json::array({first, since[0]}));
  pass(kSecondsPerHour);
  EXPECT_EQ(post("/last", {{"sid", "1"}}), Json::array());
}

TEST_F(ServerRole, SamplesAreThereOnEveryServerWithoutCreation) {
  restart("veteran");
  for (const char* sid : {"1", "1", "6"}) {
    const Json veteran = role(enterAsGuest(sid));
    EXPECT_GE(veteran.at("reincarnation"), 1);
    EXPECT_EQ(veteran.at("vipreward"), 1);
    EXPECT_TRUE(veteran.contains("position8") && veteran.contains("onridepet"));
  }

  restart("hoarder");
  const Gamer hoarder = enterAsGuest();
  const Json record = role(hoarder);
  EXPECT_EQ(record.at("equips").size(), 500 + kSlotCount);
  EXPECT_EQ(record.at("pets").size(), 200);
  restart();
  EXPECT_EQ(role(hoarder), record);
}

struct Diary {
  static constexpr auto kKey = "diary";
  std::vector<int> pages;
  int addedLater = 7;
  VAXO_JSON_MEMBERS(Diary, pages, addedLater)
};

TEST(ServerFeatureStates, AreNoticedWhenChangedAndGrowWithoutMigration) {
  const RoleFields before = Json::parse(R"({"features": {"diary": {"pages": [1]}}})");
  RoleFields after = before;
  after.features.of<Diary>().pages.push_back(2);
  EXPECT_FALSE(after == before);

  const Diary reloaded = Json(after).get<RoleFields>().features.read<Diary>();
  EXPECT_EQ(reloaded.pages, std::vector({1, 2}));
  EXPECT_EQ(reloaded.addedLater, 7);
}

}  // namespace
}  // namespace vaxo::server
