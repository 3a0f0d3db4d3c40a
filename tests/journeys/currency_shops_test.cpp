/*
 * Buys in three shops that each take their own currency, tapping through the pages and checking
 * price, question, gain and remaining balance. Each test sets the role's balance with changeRole,
 * then reaches the shop from its tab through openFrom, which returns once the first goods panel is
 * there. A purchase runs from the buy button over the message box to the gain message and the new
 * balance. Refusals are covered beside it, before or after the purchase.
 */
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

class CurrencyShopJourney : public VeteranJourney {
 protected:
  void openFrom(TabId tab, const char* button) {
    app->game_logic->ShowPage(tab);
    // The tab's own requests come first: the shop sends nothing while one is under way.
    game.wait(0.5);
    game.tap(button);
    game.waitFor("Panel_Goods_1", 1);
  }
};

TEST_F(CurrencyShopJourney, TheVipShopSellsForDiamondsWithinTheVipLevel) {
  changeRole(game, R"({"vip": 1, "dcoin": 250})");
  openFrom(TabId::shop_page, "Btn_VipShop");
  EXPECT_EQ(game.textOf("tx_Title"), "VIP商城");
  EXPECT_EQ(game.textOf("Btn_Buy_1"), "200钻石");
  EXPECT_EQ(game.textOf("tx_Goods_Count_1"), "X2");
  EXPECT_EQ(game.get("IMG_Goods_VIP_2").image, "VAXO_ALL/UI_RE/Badge_VIP_2.png");

  // Goods of a higher VIP level are not offered to a buyer below it.
  game.tap("Btn_Buy_2");
  EXPECT_FALSE(game.has("msg_box"));

  game.tap("Btn_Buy_1");
  EXPECT_EQ(game.textOf("Message_Sys"), "你确定花费 200 钻石 来购买 神器灵石x2 吗?");
  game.tap(kConfirm);
  game.waitForText("你获得了 神器灵石x2", 1);
  // 250 diamonds less the price of 200 leave 50, too few for the second tap below.
  game.waitUntil([] { return app->player->dcoin == 50; }, 1);

  // Too few diamonds now: nothing is asked, nothing sent.
  game.tap("Btn_Buy_1");
  EXPECT_FALSE(game.has("msg_box"));
}

TEST_F(CurrencyShopJourney, TheHonourShopSendsAPlayerShortOfPrestigeToTheArena) {
  changeRole(game, R"({"honor": 150})");
  openFrom(TabId::pvp_page, "Btn_Popularity_Store");
  EXPECT_EQ(game.textOf("tx_Currency_Count"), "150");
  game.tap("Btn_Buy_1");
  game.tap(kConfirm);
  game.waitForText("你获得了 小块肉x20", 1);
  // 150 before and 50 after make a price of 100, so the next tap asks for more than the role
  // holds.
  game.waitFor(byText("50").in("popularity_lucky_page"), 1);

  game.tap("Btn_Buy_1");
  EXPECT_TRUE(game.shows("你的竞技场声望值不足"));
  game.tap(kConfirm);
  game.waitUntil([&] { return !game.has("popularity_lucky_page"); }, 1);
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::pvp_page);
}

TEST_F(CurrencyShopJourney, TheLuckShopKeepsTheStatuePetForThoseWhoFreedItsMap) {
  changeRole(game, R"({"lukval": 5000})");
  openFrom(TabId::lucky_page, "Btn_LuckyShop");
  EXPECT_EQ(game.textOf("tx_Title"), "来吉幸运值");
  // The refusal is there only for a role without 45208; a role that owns it skips this part.
  if (!app->player->chkQzExist(45208)) {
    game.tap("Btn_Buy_6");
    EXPECT_TRUE(game.shows("解封精灵废墟地图才可购买"));
    EXPECT_FALSE(game.has("msg_box"));
  }
  game.tap("Btn_Buy_1");
  game.tap(kConfirm);
  game.waitForText("你获得了 来吉币x2", 1);
  game.waitUntil([] { return app->player->lukval == 4950; }, 1);
}

}  // namespace
}  // namespace vaxo
