/*
 * Plays the lucky wheel page through a free draw, a paid draw and a draw of eight. The role is
 * first shaped on the server, then the page is opened through its route and worked by taps.
 * Results are read twice, from the texts on screen and from the player model, and since the model
 * may lag behind the text, its values are waited for.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

constexpr int kTicket = 30207;
const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

class LuckyWheelJourney : public VeteranJourney {
 protected:
  void openWheel() {
    routes::openLuckyWheel();
    game.waitFor(byText("银蛋抽1次"), 1);
  }

  std::int64_t tickets() const { return app->player->getProertyNumByQZID(kTicket); }
};

TEST_F(LuckyWheelJourney, AFreeDrawTurnsThePointerToThePrizeAndHoldsThePageMeanwhile) {
  changeRole(game, R"({"lukrou": 0})");
  openWheel();
  EXPECT_EQ(game.textOf("tx_Sector_2"), "x2w");
  game.tap("Btn_Draw_1");
  EXPECT_FALSE(game.has("msg_box"));
  // Half a second is well inside the draw, so the tap on back meets a turning wheel and gets the
  // notice.
  game.wait(0.5);
  game.tap(Selector("Btn_Back").in("luckygift_page"));
  EXPECT_TRUE(game.shows("请等待本次抽奖结束"));
  // The draw button is tapped a second time in mid-draw, yet lukrou is expected at 1.
  game.tap("Btn_Draw_1");
  game.waitForText("收获", 6);
  game.waitUntil([] { return app->player->lukrou == 1; }, 1);
  EXPECT_TRUE(game.shows("收获1个金蛋"));
}

TEST_F(LuckyWheelJourney, APaidDrawLeadsToTheTicketsAndTakesOne) {
  // Ten o'clock: the free draws of midnight and nine are taken.
  changeRole(game, R"({"lukrou": 2, "dcoin": 400})");
  ASSERT_EQ(tickets(), 0);
  openWheel();
  game.tap("Btn_Draw_1");
  EXPECT_EQ(game.textOf("Message_Sys"), "花费1个银蛋来一次抽奖？");
  game.tap(kConfirm);
  // With no ticket held, accepting the price brings up a second box, and the pause lets it replace
  // the first. Its confirm leads to the packs.
  game.wait(0.2);
  game.tap(kConfirm);
  game.waitFor("Btn_Pack_1", 1);
  game.tap("Btn_Pack_1");
  game.tap(kConfirm);
  game.waitForText("收获1个银蛋", 1);
  game.waitUntil([&] { return tickets() == 1; }, 1);
  EXPECT_EQ(game.textOf("tx_Ticket_Count"), "x1");
  // The pack took 300 of the 400 dcoin.
  EXPECT_EQ(app->player->dcoin, 100);

  game.tap("Btn_Draw_1");
  game.tap(kConfirm);
  game.waitForText("收获1个金蛋", 6);
  game.waitUntil([&] { return tickets() == 0; }, 1);
  EXPECT_EQ(app->player->lukrou, 2);
}

TEST_F(LuckyWheelJourney, EightDrawsAreAnnouncedAlsoWhenThePageClosesFirst) {
  game.server().grant(app->player->name, kTicket, 8);
  changeRole(game, R"({"lukrou": 5})");
  openWheel();
  game.tap("Btn_Draw_8");
  // Holding the answers keeps the draw pending while the page closes. After the release the prize
  // must be announced without its page.
  game.hold();
  game.tap(kConfirm);
  game.tap(Selector("Btn_Back").in("luckygift_page"));
  game.waitUntil([&] { return !game.has("luckygift_page"); }, 1);
  game.release();
  game.waitForText("收获8个金蛋", 1);
  game.waitUntil([&] { return tickets() == 0; }, 1);

  openWheel();
  // The first eight draws used up the eight tickets, so this one ends in the shortage box.
  game.tap("Btn_Draw_8");
  game.tap(kConfirm);
  EXPECT_TRUE(game.shows("你的银蛋不足以满足此次消费,是否前往购买"));
}

}  // namespace
}  // namespace vaxo
