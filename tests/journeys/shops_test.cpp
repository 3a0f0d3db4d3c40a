// The shop and the lucky cards, played against the local server.

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/progress_marks.h"
#include "app/ui/guide_mask.h"
#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

using testing::SizeIs;

// The server is told of grants by this name, so it must be the one that the role was created with.
const std::string kRole = "逐风旅人";

class ShopsJourney : public Journey {
 protected:
  void openAsVeteran(const char* building) {
    game = &start({.sample = "veteran"});
    enterGame(*game);
    game->tap(building);
    game->wait(0.1);
  }

  // Plays a new guest up to the draw's first highlight. The coin is granted on the server before
  // the page opens, so that the draw can be paid for.
  void beginTutorial() {
    game = &start();
    logInAsGuest(*game);
    createRole(*game, kRole);
    skipTutorial(*game);
    game->server().grant(kRole, item::kLuckyCoin);
    // The tutorial's draw must work even so.
    changeRole(*game, R"({"petslots": 1})");
    game->tap("Btn_LuckCard");
    readDialogue(*game);
  }

  void tapHighlighted(const Selector& target) {
    // The tap point must lie in the mask's opening. A failed assertion here leaves only this
    // helper, and the test goes on.
    ASSERT_TRUE(GuideMask::existing()->letsThrough(game->get(target).rect.center()));
    game->tap(target);
  }

  void agree() {
    game->tap("Btn_Confirm");
    game->wait(0.2);
  }

  // Null until openAsVeteran() or beginTutorial() has started the game; one of them must come
  // first.
  Driver* game = nullptr;
};

TEST_F(ShopsJourney, APurchaseLeavesAGapUntilARerollFillsTheStall) {
  openAsVeteran("Btn_Shoping");
  // Both names are read before the purchase, since the slot that is bought disappears.
  const std::string bought = game->textOf(Selector("Item_Name").in("Panel_Item_02"));
  const std::string neighbour = game->textOf(Selector("Item_Name").in("Panel_Item_03"));
  game->tap(Selector("Btn_Buy").in("Panel_Item_02"));
  agree();
  // The name is cut at the 'x' before its count, so 火种x1 would be looked for as 火种.
  EXPECT_TRUE(game->shows("你获得了 " + bought.substr(0, bought.find('x'))));
  EXPECT_FALSE(game->has("Panel_Item_02"));
  // The goods beside the gap keep their slot and do not move up.
  EXPECT_EQ(game->textOf(Selector("Item_Name").in("Panel_Item_03")), neighbour);

  const std::int64_t diamonds = app->player->dcoin;
  game->tap("Btn_Refresh");
  EXPECT_FALSE(game->shows("今日还剩"));
  agree();
  EXPECT_TRUE(game->shows("刷新商城成功,买买买!!!"));
  EXPECT_THAT(game->findAll("Btn_Buy"), SizeIs(6));
  // The reroll costs 30 diamonds; reading the balance after the purchase keeps what that cost out
  // of the sum.
  EXPECT_EQ(game->textOf("Shop_Diamond"), std::to_string(diamonds - 30));
  EXPECT_TRUE(app->player->chkQzExistCount(item::kShopRefreshedTask));
}

TEST_F(ShopsJourney, ShortOfCoinsThePlayerIsLedToAPackAndThenDrawsTenCards) {
  openAsVeteran("Btn_LuckCard");
  game->tap("Btn_LuckCard_High");
  game->tap("Btn_PickTen");
  EXPECT_TRUE(game->shows("当前来吉币不足以消耗"));
  // Too few coins must not open the draw's dialog, but show the hint that points to the coin
  // packs.
  EXPECT_FALSE(game->has("lucky_pick_page"));
  const auto hinted = [&] {
    return std::ranges::any_of(readScreen(), [](const ScreenNode& node) {
      return node.image == "VAXO_ALL/UI_RE/MSG_LuckCard_Remind.png";
    });
  };
  EXPECT_TRUE(hinted());

  game->tap("Btn_BuyCoin_100");
  EXPECT_FALSE(hinted());
  EXPECT_TRUE(game->shows("你确定花费 钻石 x4800 来购买 来吉币 x100 吗?"));
  agree();
  EXPECT_TRUE(game->shows("你获得了 来吉币 x100"));
  // The veteran had 30 coins and bought 100. The ten draws below cost 100, which leaves the 30
  // checked at the end.
  EXPECT_EQ(game->textOf("Lucky_Coin"), "130");

  const int pets = app->player->pets.size();
  game->tap("Btn_LuckCard_High");
  game->tap("Btn_PickTen");
  EXPECT_TRUE(game->shows("你确定花费 来吉币x100 来抽 10次 顶级来吉卡吗?"));
  agree();
  // The button must not be there before the card is revealed, hence the check first and the wait
  // after it.
  EXPECT_FALSE(game->has("Btn_Next"));
  game->waitFor("Btn_Next");
  // Ten cards need nine taps. The way back is absent until the last card, so none can be skipped.
  for (int card = 1; card < 10; ++card) {
    EXPECT_FALSE(game->has("Btn_Result_Back"));
    game->tap(byText(fmt::format("下一张({}/10)", card)));
  }
  EXPECT_FALSE(game->has("Btn_Next"));
  game->tap("Btn_Result_Back");
  EXPECT_EQ(game->textOf("Lucky_Coin"), "30");
  EXPECT_EQ(app->player->pets.size(), pets + 10);

  game->tap("Btn_LuckCard_Low");
  game->tap("Btn_PickOne");
  agree();
  // The ten new pets have filled the pen, so even a paid draw is refused and the player is taken
  // to the pet bag.
  EXPECT_TRUE(game->shows("背包满了,扩充背包再去买宠啦!!!"));
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::pet_bag_page);
}

TEST_F(ShopsJourney, TheTutorialLeadsThroughOneDrawAndNeverComesBack) {
  beginTutorial();
  EXPECT_TRUE(getLuckCardTeach());
  const int pets = app->player->pets.size();
  // Only the low card is highlighted, so the mask must swallow this tap.
  game->tap("Btn_LuckCard_Mid");
  EXPECT_FALSE(game->has("lucky_pick_page"));

  tapHighlighted("Btn_LuckCard_Low");
  readDialogue(*game);
  tapHighlighted("Btn_PickOne");
  tapHighlighted("Btn_Confirm");
  readDialogue(*game);
  // The guide is over once the draw is agreed to, before the card is revealed.
  EXPECT_FALSE(app->guidType);
  game->waitFor("Btn_Result_Back");
  game->tap("Btn_Result_Back");
  EXPECT_EQ(app->player->pets.size(), pets + 1);

  // With another coin in hand, a lack of coins cannot be the reason why the tutorial stays away.
  game->server().grant(kRole, item::kLuckyCoin);
  app->game_logic->refreshRoleData();
  app->game_logic->ShowPage(TabId::main_page);
  game->wait(0.2);
  game->tap("Btn_LuckCard");
  EXPECT_FALSE(app->guidType);
}

TEST_F(ShopsJourney, DecliningTheTutorialsDrawPointsAtTheDrawButtonAgain) {
  beginTutorial();
  tapHighlighted("Btn_LuckCard_Low");
  readDialogue(*game);
  // Both ways out are tried, declining and closing. The next highlighted tap on the draw button
  // fails unless the guide has gone back to it.
  for (const auto* decline : {"Btn_Cancel", "Btn_Back_to_HandBookPage_4"}) {
    tapHighlighted("Btn_PickOne");
    // As for a finger that was already down when the highlight moved.
    GuideMask::existing()->setVisible(false);
    game->tap(decline);
    GuideMask::existing()->setVisible(true);
  }
  // The question must open again after the second refusal too.
  tapHighlighted("Btn_PickOne");
  EXPECT_TRUE(game->has("msg_box"));
}

}  // namespace
}  // namespace vaxo
