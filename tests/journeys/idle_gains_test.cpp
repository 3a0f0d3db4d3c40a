/*
 * Covers what a player earns without watching: fights made up for after an absence, and two-hour
 * fast fights that are free, bought or paid with a stone. The IdleGains tests play a sample
 * account from end to end. The other fixtures script the server's answers, to reach rare texts,
 * refusals and late replies. Every paid path ends in the same box of gains, which has to be
 * confirmed before the next step.
 */
#include "app/model/player.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Both boxes have a Btn_Confirm: this one takes the gains, the one below answers a question.
const Selector kTakeGains = Selector("Btn_Confirm").in("msg_box_fight");
const Selector kYes = Selector("Btn_Confirm").in("msg_box");

using IdleGains = Journey;

TEST_F(IdleGains, EightHoursAwayArePaid) {
  Driver& game = start({.sample = "veteran"});
  enterGame(game);
  game.event("background");
  // Ten minutes more than eight hours, so a few seconds either way cannot change the hour that is
  // compared.
  game.skipTime(8 * 3600 + 600);
  // Read before the return to the foreground, since the gains are paid after it.
  const auto coinsBefore = app->player->scoin;
  game.event("foreground");

  game.waitFor(kTakeGains);
  EXPECT_THAT(game.textOf("Message_OfflineTime"), StartsWith("8小时"));
  const auto earned = std::stoll(game.textOf("Message_GetMoney"));
  EXPECT_GT(earned, 0);
  game.tap(kTakeGains);
  // At least, not exactly: coins from another source in the meantime must not fail the test.
  EXPECT_GE(std::stoll(game.textOf("StoneCoin_Cout_zebtxwd")), coinsBefore + earned);
}

TEST_F(IdleGains, FastFightsAreFreeThenCostDiamondsOrAStone) {
  Driver& game = start({.sample = "veteran"});
  enterGame(game);
  routes::openQuickFightMenu();
  // Runs one fast fight from button to gains. Taking the gains at the end matters, or the next
  // call would find this box still open and not wait for its own.
  const auto fight = [&](const char* button, const char* question) {
    game.tap(button);
    EXPECT_TRUE(game.has(byText(question))) << game.textOf("Message_Sys");
    game.tap(kYes);
    game.waitFor(kTakeGains);
    EXPECT_EQ(game.textOf("Message_OfflineTime"), "2小时0分钟0秒");
    game.tap(kTakeGains);
  };

  fight("Btn_Diamond", "您确定要快速战斗2小时吗?\n(当前还有1次免费快速战斗机会)");
  EXPECT_EQ(game.textOf("Free_QuickFight"), "0");
  EXPECT_EQ(game.textOf("Btn_Diamond"), "50钻石快战");
  EXPECT_EQ(game.textOf("QuickFight_Times_zebtxwd"), "无次数限制");

  // Built after the free fight because the text quotes the current coins, which that fight has
  // raised.
  const auto price =
      fmt::format("你的免费快速战斗已用完,需要花 50 钻石购买吗?\n(剩余石币:{})\n(剩余钻石:50000)",
                  app->player->scoin);
  fight("Btn_Diamond", price.c_str());
  // 50000 - 50. The purchase report must appear once, for this fight and not for the free one
  // before it.
  EXPECT_EQ(game.textOf("Player_Diamont_Count"), "49950");
  EXPECT_THAT(callsOf("onPurchase"), ElementsAre(HasSubstr("k_Fastfight")));

  fight("Btn_FireStone", "你确定使用炎之圣石快速战斗2小时吗?\n(您的背包道具中还有30个炎之圣石)");
  EXPECT_EQ(game.textOf("Player_FireStone_Count"), "29");
}

using GainsBox = ScriptedSession;

TEST_F(GainsBox, ShowsWhateverTheAnswerHas) {
  // The equipment list counts by quality: three at index 1 are green and one at index 3 is purple,
  // and the zeros are left out. The time is sent as text: 3725 = 3600 + 2 * 60 + 5.
  peer.answer("/back", R"({"map": "椰风海岸", "time": "3725", "exp": 1200, "equipsell": 4,
                          "equips": [0, 3, 0, 1, 0], "pets": 2, "fireseed": 9, "level": 77})");
  enter();
  game.waitFor(kTakeGains);
  for (const char* text : {"1小时2分钟5秒", "1200", "绿x3,紫x1", "宠物宝宝x2", "火种x9",
                           "恭喜你从75升级至77级", "背包已满,自动卖出 4 件装备"}) {
    EXPECT_TRUE(game.has(byText(text))) << text;
  }

  // The shortest answer, with the time as a number. Without a level the box says that the player
  // stays at 75, and without sales that line is missing.
  peer.answer("/back", R"({"time": 90})");
  enter();
  game.waitFor(kTakeGains);
  EXPECT_EQ(game.textOf("Message_LevelUp_zebtxwd"), "你仍在 75 级,请继续努力");
  EXPECT_FALSE(game.has("Message_SellEquipment_zebtxwd"));
}

class FastFight : public ScriptedSession {
 protected:
  void open(const std::string& fields) {
    enter(fields);
    routes::openQuickFightMenu();
  }
  // The exchange that pays and the fight itself are separate requests; both are listed in the
  // order they were sent.
  std::vector<std::string> purchases() { return asked({"/excinv", "/quick"}); }
};

TEST_F(FastFight, EstimatesTwoHoursOfWins) {
  open(R"("winrate": 50, "dffmark": 2)");
  // The first map has one beast of level 1 to 3 every ten seconds.
  const auto experience = [](int level) { return app->qz.getPetExpByLevel(level); };
  const double mean = static_cast<double>(experience(1) + experience(2) + experience(3)) / 3;
  // Two hours are 7200 seconds, one beast in ten seconds makes 720, and a win rate of 50 percent
  // leaves 360 wins at the mean experience of the three levels.
  EXPECT_NEAR(std::stod(game.textOf("QuickFight_EXP")), mean * 360, 1);
  EXPECT_EQ(game.textOf("QuickFight_Times_zebtxwd"), "剩余次数:2");

  // A map missing from the tables gives an estimate of zero.
  open(R"("map": 4711)");
  EXPECT_EQ(game.textOf("QuickFight_EXP"), "0");
}

TEST_F(FastFight, NothingIsFoughtThatCannotBePaid) {
  // One diamond short of the price of 50, and no stone in the bag.
  open(R"("dffmark": 2, "dcoin": 49)");
  game.tap("Btn_Diamond");
  EXPECT_FALSE(game.has("msg_box"));
  game.tap("Btn_FireStone");
  EXPECT_TRUE(game.shows("你的炎之圣石数量不足，去商城选购一番吧！"));
  game.tap(kYes);
  EXPECT_TRUE(game.has("quickfightmenu_page"));
  EXPECT_THAT(purchases(), IsEmpty());

  // Plenty of diamonds, but no fight left for today: the limit comes before the price.
  open(R"("dffmark": 0, "dcoin": 500, "vipreward": 2)");
  game.tap("Btn_Diamond");
  EXPECT_TRUE(game.shows("你今日的快战次数已用完"));

  // The price can be paid as far as the client knows, but the server refuses. The single request
  // proves that no fight is asked for after a failed exchange.
  peer.answer("/excinv", R"({"error": "钻石不足"})");
  open(R"("dffmark": 2, "dcoin": 50)");
  game.tap("Btn_Diamond");
  EXPECT_TRUE(game.shows("需要花 50 钻石购买吗?(今日还剩2次)"));
  game.tap(kYes);
  game.waitForText("钻石不足");
  EXPECT_THAT(purchases(), ElementsAre("/excinv excid=GOTFASTFIGHT"));
}

TEST_F(FastFight, WhatWasPaidForArrivesAfterThePageHasClosed) {
  peer.answer("/excinv", "[]");
  peer.answer("/quick", R"({"time": 7200})");
  open(R"("dffmark": 2, "dcoin": 50)");
  game.tap("Btn_Diamond");
  // Answers are held back from here on, so the page can be closed between paying and being
  // answered.
  game.hold();
  game.tap(kYes);
  game.tap("Btn_Back_0");
  game.wait(0.2);
  // The exchange is answered now and the fight still has to follow, although the page that began
  // it is gone.
  game.release();

  game.waitFor(kTakeGains);
  EXPECT_THAT(purchases(), SizeIs(2));
  game.tap(kTakeGains);
  EXPECT_THAT(asked({"/role"}), SizeIs(2));
}

}  // namespace
}  // namespace vaxo
