// The defend war against a server that answers as each test says.

#include "app/model/player.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::IsEmpty;

constexpr int kCharm = 30309;
const std::string kOneCharm = R"("props": [{"GUID": "c", "QZID": 30309, "count": 1}])";

class DefendWarAnswers : public ScriptedSession {
 protected:
  // The fields are members of the role's JSON, written without the outer braces. The answer to
  // /defendmyinfo is set before the page opens, so that it is ready when the page asks.
  void openEventPage(const std::string& fields) {
    enter(fields);
    peer.answer("/defendmyinfo", R"({"myhonor": 5})");
    routes::openDefendWar();
    game.waitFor("activity_defendWar_page", 1);
  }
};

TEST_F(DefendWarAnswers, TooFewCharmsForAFightShowTheBalancesAndSendNothing) {
  openEventPage(R"("scoin": 1234, "dcoin": 56, )" + kOneCharm);
  game.tap("Btn_High_Fight");
  EXPECT_EQ(game.textOf("Message_Sys"),
            "你的【传送符】不足，快去购买吧！\n(剩余石币:1234)\n(剩余钻石:56)");
  game.tap(Selector("Btn_Confirm").in("msg_box"));
  EXPECT_FALSE(game.has("msg_box"));
  EXPECT_TRUE(game.has("activity_defendWar_page"));
  // The role holds a single charm, and confirming the shortage may only close the box: no /battle
  // request has gone out.
  EXPECT_THAT(asked({"/battle"}), IsEmpty());
}

TEST_F(DefendWarAnswers, TheRankingsRewardClaimAnnouncesEveryGainIntoTheBag) {
  openEventPage(R"("activity": "transferover", )" + kOneCharm);
  peer.answer("/defendrank", R"([{"name": "阿虎", "honor": 9, "vip": 2}])");
  game.tap("Btn_Rank");
  game.waitFor("ranklist_page", 1);

  peer.answer("/defendfinishreward", R"([{"QZID": 1, "COUNT": 3}, {"QZID": 30309, "COUNT": 2}])");
  game.tap("Btn_VIP_Rank");
  game.waitForText("你获得了 神秘物品 x3", 1);
  EXPECT_TRUE(game.shows("你获得了 传送符 x2"));
  // One charm from the start and two from the answer make three. No /role request went out, so the
  // client has added the gains to its bag by itself.
  EXPECT_EQ(app->player->getProertyNumByQZID(kCharm), 3);
  EXPECT_THAT(asked({"/role"}), IsEmpty());
}

}  // namespace
}  // namespace vaxo
