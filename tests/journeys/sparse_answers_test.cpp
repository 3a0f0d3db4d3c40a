// The pen, the bag, the advice and the tower against a server that says no more than it must.

#include "app/model/player.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SparseAnswers : public ScriptedSession {
 protected:
  // The wait gives the server's answer time to arrive and be shown.
  void tapAndSettle(const Selector& target) {
    game.tap(target);
    game.wait(0.2);
  }

  // Both pets are of the same kind, so the page is opened by the nickname that only the first one
  // has.
  void openFirstOfTwoPets() {
    enter(R"("pets": [{"GUID": "a", "QZID": 20001, "level": 2, "nickname": "大兔"},
                      {"GUID": "b", "QZID": 20001, "level": 1}])");
    app->game_logic->ShowPage(TabId::pet_bag_page);
    game.tap(byText("大兔"));
  }
};

TEST_F(SparseAnswers, FeedingAsksForTheExperienceTableUntilItHasIt) {
  openFirstOfTwoPets();
  // Nothing is scripted for /explist yet, so the first try fails and must not be remembered as an
  // answer.
  tapAndSettle("Btn_Feed");
  EXPECT_TRUE(game.shows("服务器维护中"));

  peer.answer("/explist", R"({"list": [10, "20"]})");
  tapAndSettle("Btn_Feed");
  tapAndSettle("Btn_Feed");
  // Three taps make two requests: the failed one and the one that brought the table. The third tap
  // uses the table, whose entries may be numbers or strings.
  EXPECT_THAT(asked({"/explist"}), ElementsAre("/explist lv=1", "/explist lv=1"));
}

TEST_F(SparseAnswers, SellingEveryPetFetchesTheRoleOnce) {
  openFirstOfTwoPets();
  peer.answer("/sell", R"({"scoin": 5, "fget": 1})");
  // The second round taps Sell without opening a pet, so the page must have moved on to the one
  // that is left. When none is left it closes.
  for (int pet = 0; pet < 2; ++pet) {
    game.tap("Btn_Sell");
    tapAndSettle("Btn_Confirm");
  }
  EXPECT_FALSE(game.has("pet_info_detail"));
  // Two sales lead to one fetch of the role, not one for each.
  EXPECT_THAT(asked({"/role"}), SizeIs(1));
}

TEST_F(SparseAnswers, AnExpansionCountsWhatIsLeftOrOffersTheVipGift) {
  enter();
  // Returns the text of the box that the button opens, or an empty string if none does. The box is
  // cancelled afterwards so that the next question starts from a clear page.
  const auto question = [&](const std::string& fields, TabId tab, const char* button) {
    become(R"("dcoin": 999, "vip": 5, )" + fields);
    app->game_logic->ShowPage(tab);
    game.tap(button);
    if (!game.has("msg_box")) return std::string();
    const std::string text = game.textOf("Message_Sys");
    tapAndSettle("Btn_Cancel");
    return text;
  };
  const auto pen = [&](auto fields) {
    return question(fields, TabId::pet_bag_page, "Btn_ExpandPetBag");
  };
  const auto bag = [&](auto fields) {
    return question(fields, TabId::equipment_bag_page, "Btn_Expand");
  };

  // The pen's turns are in `dbpmark`. The bag must not take them for its own, nor the pen those in
  // `dbbmark`, as the crossed cases below check.
  EXPECT_THAT(pen(R"("dbpmark": 2)"), HasSubstr("需要花 160 钻石购买 5 个兽栏空位吗?(还有2次)\n"));
  EXPECT_EQ(pen(R"("dbbmark": 2, "vipgift": 10)"), "");
  // VIP 5 plus 11 gifts is 16 and the gift is offered; with 10 the sum is 15 and no box opens.
  EXPECT_EQ(pen(R"("vipgift": 11)"), "您的兽栏拓展次数不足,但还有VIP充值大礼包未领,是否前去领取");
  EXPECT_EQ(bag(R"("dbpmark": 2, "vipgift": 10)"), "");
  EXPECT_EQ(bag(R"("vipgift": 11)"), "您的背包拓展次数不足,但还有VIP充值大礼包未领,是否前去领取");
}

TEST_F(SparseAnswers, TheAdviceCopesWithAnUnknownMapAndHidesTheCardsInReview) {
  enter(R"("map": 7, "combateffectiveness": 9999)");
  // Set before the report opens, so that the page is built without its way to the lucky cards.
  app->isVerify = true;
  routes::openBossFightReport({}, /*overLimit=*/false, {});
  game.tap("Btn_Fight_Finsh");
  EXPECT_EQ(game.textOf("Map_Score"), "9999");
  EXPECT_THAT(game.textOf("Message_Tips_Power"), HasSubstr("已达到"));
  EXPECT_FALSE(game.has(Selector("Btn_LuckCard").in("battle_report_page")));
}

TEST_F(SparseAnswers, TheTowerShowsOnlyTheOpponentsAndRewardsThatItIsTold) {
  enter();
  // One opponent is told, without a level, so it reads XX. There is no role entry and no second
  // floor, and their places must stay empty.
  peer.answer("/vencache", R"({"role": [], "floor": [{"name": "守门人", "npow": "3"}]})");
  app->game_logic->ShowPage(TabId::challenge_100p_page);
  game.wait(0.2);
  EXPECT_TRUE(game.has(byText("XX级").in("ShowBoss_01")));
  EXPECT_FALSE(game.has("Boss_NPOX_02"));
  EXPECT_FALSE(game.has("ShowBoss_02"));

  tapAndSettle("Btn_Start_100P_Challenge_Gift");
  // The answer named no rewards, so the gift page must show none.
  EXPECT_FALSE(game.has("Gift_01"));
}

}  // namespace
}  // namespace vaxo
