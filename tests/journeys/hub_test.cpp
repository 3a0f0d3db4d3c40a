/*
 * Checks that the main page follows the role the server sends. enter() logs in and become() hands
 * over changed role fields; the tests then read labels, level gates, reminder dots, the gift
 * countdown and seasonal parts. The clock is fixed, because the countdown depends on the time of
 * day. Most checks sit in tables of fields and expected results, so a new case is one more row.
 */
#include "support/local_time.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::EndsWith;

// Dots are looked up by these numbers, whereas the other nodes here are found by name.
constexpr int kShopDot = 35652;
constexpr int kRebirthDot = 35653;
constexpr int kGiftDot = 35654;
constexpr int kVipDot = 35655;
constexpr int kArenaDot = 35687;
constexpr int kMailDot = 50532;

class Hub : public ScriptedSession {
 protected:
  // Ten seconds before nine in local time, so the gift countdown can run out within a short test.
  Hub() : ScriptedSession({.time = static_cast<double>(localTimeOfDay(8, 59, 50))}) {}
};

TEST_F(Hub, PanelFollowsTheRole) {
  enter();
  // The values are chosen for their edges. The win rate 92.6 is cut to 92, not rounded to 93. Of
  // two pieces of equipment one is worn and takes no bag space, hence 1/30. An exp of 62 out of
  // 100 fills the bar to 62 percent.
  become(R"("level": 27, "scoin": 999999999, "dcoin": 360, "winrate": 92.6, "exp": 62, "vip": 3,
            "nxtexp": 100, "pets": [{"GUID": "a", "QZID": 20001}], "position1": "worn",
            "equips": [{"GUID": "worn", "QZID": 10101}, {"GUID": "spare", "QZID": 10101}])");
  const std::pair<const char*, const char*> labels[] = {
      {"Player_Name", "阿虎"},
      {"Player_Level_zebtxwd", "27"},
      {"StoneCoin_Cout_zebtxwd", "999999999"},
      {"DiamondCoin_Cout_zebtxwd", "360"},
      {"Map_Name_zebtxwd", "椰风海岸"},
      {"WinRate_zebtxwd", "胜率:92%"},
      {"Pet_Space_zebtxwd", "1/20"},
      {"Bag_Space_zebtxwd", "1/30"},
  };
  for (const auto& [name, text] : labels) EXPECT_EQ(game.textOf(name), text);
  EXPECT_NEAR(*game.get("ProgressBar_Exp_Green").percent, 62, 0.01);
  EXPECT_THAT(*game.get("Btn_VIP").image, EndsWith("_3.png"));
}

// A gate opens at its level or after a rebirth, whatever the level is then.
TEST_F(Hub, GatesAskForALevelOrARebirth) {
  const struct {
    const char* button;
    int level;
    const char* refusal;
  } gates[] = {
      {"Btn_Smelting", 3, "等级太低,3级后才能熔炼装备"},
      {"Btn_Shoping", 5, "等级太低,5级后才能进入商城"},
      {"Btn_PVP", 10, "等级太低,10级后才能参与竞技"},
      {"Btn_100P_Challenge", 20, "等级太低,20级以后才能进入百人道场!"},
      {"Btn_PetFusion", 25, "等级太低,25级以后才能进入宠物工坊!"},
      {"Btn_Transmigration", 60, "等级太低,60级后才能踏上转生之路"},
  };
  for (const auto& gate : gates) {
    // Logs in anew on each call, because a gate that opens leaves the main page and its button
    // behind.
    const auto refuses = [&](int level, int rebirths) {
      enter();
      become(fmt::format(R"("level": {}, "reincarnation": {})", level, rebirths));
      game.tap(gate.button);
      return game.shows(gate.refusal);
    };
    EXPECT_FALSE(refuses(gate.level, 0)) << gate.button;
    EXPECT_FALSE(refuses(1, 1)) << gate.button;
    // The refused case comes last: one level too low must also leave the player on the main page,
    // which the next line checks.
    EXPECT_TRUE(refuses(gate.level - 1, 0)) << gate.button;
    EXPECT_EQ(app->game_logic->getLastPage(), TabId::main_page);
  }
}

// The cases come in pairs on either side of a limit, so that a shifted comparison shows up.
TEST_F(Hub, DotsFollowTheRole) {
  // Both places of the team are filled, and the second pet has been weak for the given number of
  // seconds. At 890 the dot is lit, at 901 it is out, so the limit lies between the two.
  const auto arenaTeam = [](int weakForSeconds) {
    return fmt::format(R"("onpvpfightpet1": "a", "onpvpfightpet2": "b", "pets": [
                          {{"GUID": "a", "QZID": 20001}}, {{"GUID": "b", "QZID": 20001, "weak": {}}}])",
                       Clock::current().nowMs() - 1000 * weakForSeconds);
  };
  // The rebirth dot is no plain "level or above": 120 lights it and 121 does not, and at level 140
  // it is lit after four rebirths but not after five.
  const struct {
    std::string fields;
    int dot;
    bool lit;
  } cases[] = {
      {R"("level": 120)", kRebirthDot, true},
      {R"("level": 121)", kRebirthDot, false},
      {R"("level": 140, "reincarnation": 4)", kRebirthDot, true},
      {R"("level": 140, "reincarnation": 5)", kRebirthDot, false},
      {R"("level": 19)", kArenaDot, false},
      {R"("level": 20)", kArenaDot, true},
      {arenaTeam(901), kArenaDot, false},
      {arenaTeam(890), kArenaDot, true},
      {R"("vip": 0, "vipreward": 1)", kVipDot, false},
      {R"("vip": 1, "vipreward": 1)", kVipDot, true},
      {R"("noticmsg": 500)", kMailDot, false},
      {R"("noticmsg": 501)", kMailDot, true},
      {R"("familymsg": 1)", kMailDot, true},
  };
  // Stands for the newest message already read. It is set before login; 500 is then old and 501
  // new, while a family message lights the dot on its own.
  Settings::current().setInt("MAILTIME2", 500);
  enter();
  for (const auto& c : cases) {
    become(c.fields);
    EXPECT_EQ(game.has(c.dot), c.lit) << c.fields;
  }
}

TEST_F(Hub, ShopDotGoesWithTheFirstVisit) {
  enter();
  EXPECT_TRUE(game.has(kShopDot));
  game.tap("Btn_Shoping");
  app->game_logic->ShowPage(TabId::main_page);
  // A fresh role redraws the page, and the dot must stay away after that too.
  become(R"("level": 76)");
  EXPECT_FALSE(game.has(kShopDot));
}

TEST_F(Hub, CountdownEndsInTheGiftDot) {
  enter(R"("timegift": 1)");
  // The clock started ten seconds early; after 2.1 seconds less than eight are left, shown as 7
  // because fractions are cut off.
  game.wait(2.1);
  EXPECT_EQ(game.textOf("timeLabel"), "00:00:07");
  EXPECT_FALSE(game.has(kGiftDot));

  // Uses up the seven seconds shown. The label then gives way to the dot.
  game.wait(7);
  EXPECT_FALSE(game.has("timeLabel"));
  EXPECT_TRUE(game.has(kGiftDot));
  game.tap("Btn_Gift");
  EXPECT_FALSE(game.has(kGiftDot));
}

TEST_F(Hub, SeasonalPartsComeAndGoWithTheirTokens) {
  enter();
  // The order matters: the parts must appear, and then leave again within the same session once
  // the tokens are gone.
  for (const bool inSeason : {true, false}) {
    become(inSeason ? R"("activity": "exriding;chrismas2026;transfer_3")" : R"("activity": "")");
    for (const char* name : {"tree", "star", "man", "Btn_DefendWar"}) {
      EXPECT_EQ(game.has(name), inSeason) << name;
    }
  }
}

}  // namespace
}  // namespace vaxo
