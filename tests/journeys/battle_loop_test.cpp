/*
 * Runs the battle loop on simulated time against a scripted server and measures when its next
 * requests leave. A test sets the answer for a path, then lets time pass with game.wait or with
 * secondsUntil, which runs up to the named request and returns the seconds it took. Later
 * expectations therefore count from where the previous call stopped. A fight starts with /battle
 * or /pk and is over at /role, and the screen is checked in between.
 */
#include "app/config/config.h"
#include "app/controller/battle_view.h"
#include "app/controller/fight_outcome.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/pages/battle/battle_tags.h"
#include "support/scripted_battle.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::IsEmpty;
using BattleLoop = ScriptedBattle;

/// Simulated seconds, give or take the frames that requests spend on their way.
auto about(double seconds) { return testing::DoubleNear(seconds, 0.1); }

TEST_F(BattleLoop, CountsDownPlaysAStepATickAndRestsForTheCooldown) {
  peer.answer("/battle", fightOf(blow(11) + "," + blow(22), 8));
  game.wait(1);
  EXPECT_TRUE(game.shows("正在地图中搜寻敌人,还有 4 秒"));
  EXPECT_TRUE(game.shows("距离下次战斗还有 4 秒,休息ing..."));
  game.wait(3);
  EXPECT_TRUE(game.shows("还有 1 秒") && game.shows("战斗开始!!"));
  EXPECT_FALSE(game.shows("休息ing"));
  // 1 + 3 + 2 puts the first request six seconds after the start, the same delay that other tests
  // here expect.
  EXPECT_THAT(secondsUntil("/battle"), about(2));

  game.wait(kStep + 0.2);
  EXPECT_TRUE(game.shows("您遇到了 [野猪]"));
  EXPECT_FALSE(game.shows("造成伤害"));
  game.wait(0.3);
  EXPECT_TRUE(game.shows("造成伤害 [11]") && game.has(byText("-11")));

  // Two blows take three steps from the answer to /role. kStep + 0.2 + 0.3 have passed, which
  // leaves 2 * kStep - 0.5.
  EXPECT_THAT(secondsUntil("/role"), about(2 * kStep - 0.5));
  EXPECT_THAT(game.findAll(byText("获得 石币 x120")), testing::SizeIs(2)) << "notice and log";
  EXPECT_FALSE(game.shows("神秘物品"));
  EXPECT_THAT(secondsUntil("/battle"), about(9));
}

TEST_F(BattleLoop, ABossQueuedDuringARequestCutsThatFightShortAndIsWaitedOut) {
  peer.answer("/battle", fightOf(blow(11) + "," + blow(22) + "," + blow(33), 9));
  // Keeps the answer on its way, so the boss is queued after the request has left but before there
  // is a fight to play.
  game.hold();
  secondsUntil("/battle");
  EXPECT_TRUE(app->battle->setNextFight(FightType::DARKBOSS, {}, "defend_low"));
  game.release();
  // Played in full, three blows would take four steps; here /role comes after one and no damage is
  // shown.
  EXPECT_THAT(secondsUntil("/role"), about(kStep));
  EXPECT_FALSE(game.shows("造成伤害"));
  EXPECT_THAT(secondsUntil("/battle activity=defend_low"), about(4));

  game.wait(kStep + 0.5);
  EXPECT_EQ(game.textOf(battle_tag::map_name), "黑暗魔宠");
  EXPECT_FALSE(app->battle->setNextFight(FightType::NORMALBOSS));
  EXPECT_TRUE(game.shows("请等待挑战黑暗魔宠结束！"));
  game.tap(battle_tag::skipvip_btn);
  // kStep + 0.5 before the tap and kStep - 0.5 after it make two whole steps, so skipping ends the
  // fight on a step boundary.
  EXPECT_THAT(secondsUntil("/role"), about(kStep - 0.5));

  std::vector<std::string> fought;
  // Declared after fought, so it is destroyed first, while the vector that the handler refers to
  // still exists.
  const Owner arena;
  app->battle->rivalFought.connect(arena, [&](std::string id) { fought.push_back(id); });
  app->battle->queueFight(FightType::PK, "r7");
  peer.answer("/pk", fightOf(blow(11)));
  EXPECT_THAT(secondsUntil("/pk target=r7"), about(10));
  game.wait(0.1);
  EXPECT_THAT(fought, testing::ElementsAre("r7"));
}

TEST_F(BattleLoop, AMapBossIsReportedOnlyOnTheBattlePageButItsSpecialPetIsShownAnywhere) {
  const auto fightBoss = [&] {
    app->battle->queueFight(FightType::NORMALBOSS);
    secondsUntil("/battle boss=true");
    secondsUntil("/role");
  };
  peer.answer("/battle", fmt::format(R"({{"fr":[{{"QZID":{},"COUNT":1}}],"fd":[]}})", MMPETQZID));
  game.tap(kHubTab);
  fightBoss();
  EXPECT_FALSE(game.has("boss_fight_report_page"));
  game.waitFor("Btn_Result_Back");
  game.tap("Btn_Result_Back");

  peer.answer("/battle", R"({"fd":[)" + opening + R"(,{"fe":"lost","re":"over","rou":30}]})");
  game.tap(kBattleTab);
  fightBoss();
  EXPECT_THAT(game.textOf("TX_Boss_Fight_Report_zebtxwd"), testing::StartsWith("战斗回合达到上限"));
  EXPECT_FALSE(game.has("lucky_pick_page"));
}

TEST_F(BattleLoop, OnlyAWonRebirthFightIsReportedAndItEndsInFourNoticesOnTheHub) {
  const auto tasksFinishedBy = [&](const std::string& answer) {
    peer.answer("/battle", answer);
    app->battle->queueFight(FightType::TRANSBOSS);
    secondsUntil("/battle king=true");
    secondsUntil("/role");
    return callsOf("onCompleted");
  };
  // Discards the calls recorded so far, so that callsOf sees just those of the fights below.
  CallRecord::current().take();
  EXPECT_THAT(tasksFinishedBy(R"({"fd":[{"fe":"lost"}]})"), IsEmpty());
  EXPECT_THAT(
      tasksFinishedBy(fightOf(blow(11))),
      testing::ElementsAre(fmt::format(R"(["KingFight_{}"])", app->player->getReinmarkLevel())));

  announceRebirth();
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::main_page);
  game.wait(0.1);
  // Counted from the rebirth, the checks fall at 1.2 and 1.4 seconds, then 2.5 and 2.7, 3.8 and
  // 4.0, 5.1 and 5.3: each notice must appear within its own gap of 0.2.
  for (const char* notice :
       {"你已经完成转生仪式", "你的等级回到1级", "你获得了50天赋点", "\"继续前进吧,我的勇士\""}) {
    game.wait(1.1);
    EXPECT_FALSE(game.shows(notice));
    game.wait(0.2);
    EXPECT_TRUE(game.shows(notice));
  }
}

TEST_F(BattleLoop, EachRefusalHasItsOwnConsequence) {
  peer.answer("/battle", R"({"error":"0x441"})");
  app->battle->setNextFight(FightType::NORMALBOSS);
  EXPECT_THAT(secondsUntil("/battle boss=true"), about(5));
  game.waitForText("正在计算离线挂机收益", 0.1);
  peer.answer("/battle", R"({"error":"no"})");
  // After the first refusal the boss is asked for again; after the second it is dropped and a
  // plain fight follows six seconds later.
  EXPECT_THAT(secondsUntil("/battle boss=true"), about(4));
  EXPECT_THAT(secondsUntil("/battle"), about(6));

  app->battle->isStart100P = true;
  app->battle->queueFight(FightType::k100P);
  peer.drop("/nextfight100P");
  // The condition takes the requests it finds, so the dropped one isn't mistaken for the retry
  // awaited below.
  game.waitUntil([&] { return !peer.takeRequests().empty(); });
  game.wait(0.1);
  peer.takeRequests();
  peer.answer("/nextfight100P", R"({"error":"0x445"})");
  secondsUntil("/nextfight100P");
  game.waitForText("百人征战失败", 0.1);
  EXPECT_THAT(secondsUntil("/battle"), about(6));
}

TEST_F(BattleLoop, NoScriptStopsItOrStartsASecondOne) {
  const std::string nowhere = R"({"side":7,"positionIdx":-4,"QZID":1e99,"np":";;x","tol_hp":0})";
  const std::string stranger =
      R"({"side":1,"positionIdx":1,"QZID":3,"raid":5,"rideQZID":"x","cur_hp":0,"tol_hp":0})";
  std::string everyKind;
  for (const char* kind : {"init", "effect", "reflect", "cri", "skill", "cure", "dead", "sw"}) {
    for (const std::string& who : {nowhere, stranger, std::string("3")}) {
      // Eight kinds with three fighters each make 24 events. Each ends in a comma, so the list is
      // closed below with an empty object.
      everyKind += R"({"fe":")" + std::string(kind) + R"(","data":[)" + who + R"(],"att":)" + who +
                   R"(,"def":)" + who + R"(,"on":)" + who + R"(,"qzid":50037,"val":9,"rou":1e99},)";
    }
  }
  std::string endlessChain;
  // Were each of these given a step, the next request would be 20000 steps away; were each handled
  // by a nested call, the stack would have to hold them all.
  for (int i = 0; i < 20000; ++i) endlessChain += R"({"fe":"lost"},)";

  for (const std::string& answer :
       {std::string("{}"), std::string("<html>"), std::string(R"({"fd":"x","fr":3})"),
        std::string(R"({"fd":[]})"), std::string(R"({"fr":{},"ft":0,"fd":[null,1,[],{"fe":2}]})"),
        R"({"fd":[)" + everyKind + "{}]}", R"({"fd":[)" + endlessChain + opening + "]}"}) {
    SCOPED_TRACE(answer.substr(0, 60));
    peer.answer("/battle", answer);
    secondsUntil("/battle");
    // Set once the request has been seen, so the odd answer meets that request and the plain one
    // the next.
    peer.answer("/battle", "{}");
    game.waitUntil([&] { return std::ranges::count(peer.takeSummaries(), "/battle") > 0; });
    EXPECT_THAT(secondsUntil("/battle"), about(6));
  }
}

// Each override throws, so the loop gets neither a picture nor a callback from it. It is an Owner
// too, which lets one object serve as both arguments of setPage.
struct BrokenView final : BattleView, Owner {
  static void fail() { throw std::runtime_error("broken"); }

  void updateCountDown(int, FightType) override { fail(); }
  void setPkMode(bool) override { fail(); }
  void updateBattleImage(FightType) override { fail(); }
  void popInfo(const LogLines&) override { fail(); }
  void updateObjUI(const FighterRecord&) override { fail(); }
  void updateObjUIallTimes(const FighterRecord&) override { fail(); }
  void playAAttack(const FightEvent&, Callback) override { fail(); }
  void playFollowAtt(FightStep, Callback) override { fail(); }
  void playMutilAtt(FightStep, Callback) override { fail(); }
  void playSkill(FightStep) override { fail(); }
  void playACure(const FighterRecord&, double) override { fail(); }
  void hideSkillBuf(int) override { fail(); }
  void battleFinish() override { fail(); }
  void showReport(const std::optional<Rewards>&, bool) override { fail(); }
  void updateBattleInfo() override { fail(); }
};

TEST_F(BattleLoop, KeepsItsPaceWhenEveryCallOfTheViewThrows) {
  BrokenView view;
  app->battle->setPage(view, view);
  peer.answer("/battle", fightOf(blow(11)));
  EXPECT_THAT(secondsUntil("/battle"), about(6));
  EXPECT_THAT(secondsUntil("/role"), about(2 * kStep));
  EXPECT_THAT(secondsUntil("/battle"), about(4));
  // Takes the recorded errors out while checking them, so none stay behind in the shared record.
  EXPECT_THAT(std::exchange(Diagnostics::current().errors, {}), testing::Not(IsEmpty()));
}

TEST_F(BattleLoop, CarriesOnWhenTheServerGoesAwayMidFightAndComesBack) {
  peer.answer("/battle", fightOf(blow(11)));
  secondsUntil("/battle");
  const int port = std::exchange(app->server.SERVER_PORT, 1);
  game.waitForText(kRequestFailed);
  game.wait(20);
  app->server.SERVER_PORT = port;
  // How far the wait has run after twenty seconds isn't known, so this checks an upper bound: six
  // seconds and the usual tolerance.
  EXPECT_LE(secondsUntil("/battle"), 6.1);
  EXPECT_THAT(secondsUntil("/role"), about(2 * kStep));
}

TEST_F(BattleLoop, AnAnswerThatComesAfterTheReleaseStartsNothing) {
  peer.answer("/battle", fightOf(blow(11)));
  game.hold();
  secondsUntil("/battle");
  app->battle->releaseAll();
  game.release();
  // Far longer than the six seconds before another request. secondsUntil has already consumed the
  // held one, so the list must be empty.
  game.wait(20);
  EXPECT_THAT(peer.takeSummaries(), IsEmpty());
  EXPECT_FALSE(game.shows("您遇到了"));
}

}  // namespace
}  // namespace vaxo
