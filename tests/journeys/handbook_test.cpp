/*
 * Walks through the pet handbook and the piece exchange as a veteran player, from the hub or
 * straight through a route. The tests tap, let the page settle and compare its labels with the
 * player model and the game tables. Two of them keep a dialog open while a fight ends and the role
 * is fetched anew, because the dialog must go on working with the new role data.
 */
#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/routes.h"
#include "driver/roads.h"
#include "journeys/role_fetch.h"
#include "support/journey.h"

namespace vaxo {
namespace {

const std::string kRole = "逐风旅人";
// Other dialogs have a button of the same name, so the selector is bound to the message box.
const Selector kBoxConfirm = Selector("Btn_Confirm").in("msg_box");
constexpr int kRabbit = 20001;
constexpr int kSpecialPet = 20125;
constexpr int kRubyPiece = 30314;

// SetUp() logs in before each test, so a test body starts in the hub.
class HandBookJourney : public Journey {
 protected:
  void SetUp() override {
    game = &start({.sample = "veteran"});
    enterGame(*game);
  }

  // Gives a page time to open, close or refresh before it is read. tap() includes this pause,
  // while game->tap() does not.
  void settle() { game->wait(0.2); }
  void tap(const Selector& target) {
    game->tap(target);
    settle();
  }
  std::string text(const Selector& target) const { return game->textOf(target); }

  // A failed ASSERT leaves just this helper, not the test that called it, so the checks after the
  // call still run.
  void openHandBook() {
    game->tap(kPetTab);
    tap("Pet_HandBook");
    ASSERT_EQ(app->game_logic->getLastPage(), TabId::handbook_page);
  }

  // Null until SetUp() has started the game.
  Driver* game = nullptr;
};

TEST_F(HandBookJourney, APetOfTheHandBookLeadsToTheMapWhereItIsCaught) {
  openHandBook();
  EXPECT_EQ(text("HandBook_Count"), app->player->getPetGotNumStr());
  EXPECT_EQ(text("HandBook_Title_zebtxwd"), "宠物图鉴");

  // The expected map comes from the pet's own table entry, so the test still holds when the pet is
  // moved to another map.
  const int home = app->qz.getPetInfo(kRabbit)->PETMAP;
  const std::string homeName = app->qz.getMapConfig(home)->MAPNAME;
  // Has to be read before the move, as the current map name changes with it and the farewell
  // message needs the old one.
  const std::string leftName = app->player->getCurMapName();
  tap(byText("绒绒兔").in("pet_grid"));
  ASSERT_TRUE(game->has("pet_handbook_detail"));
  EXPECT_EQ(text("Label_Name"), "绒绒兔");
  EXPECT_EQ(text("Label_Map"), homeName);
  EXPECT_EQ(text("Label_Element1"), "6");

  tap("Btn_Skill1");
  EXPECT_TRUE(game->shows("方可学习"));
  // The skill opened its own pop-up on top; it must be closed to get back to the buttons of the
  // pet dialog.
  tap(Selector("Btn_Back").in("iteminfo_each_page"));

  tap("Btn_ChangeBattleMap");
  game->waitForText(fmt::format("到达了[{}]", homeName));
  EXPECT_TRUE(game->shows(fmt::format("你离开了[{}]", leftName)));
  EXPECT_EQ(app->player->map, home);
  // Changing the map leaves the dialog open, which the steps below depend on.
  EXPECT_TRUE(game->has("pet_handbook_detail"));

  // A fight on the new map ends while the dialog is open.
  awaitRoleFetch(*game, 120);
  // The same button now refuses, because the player already is on the pet's home map.
  tap("Btn_ChangeBattleMap");
  EXPECT_TRUE(game->shows("你已经在这张地图里"));
  tap(Selector("Btn_Back").in("pet_handbook_detail"));
  EXPECT_FALSE(game->has("pet_handbook_detail"));

  // A pet that lives nowhere.
  routes::openHandBookDetail(kSpecialPet, true, false);
  settle();
  EXPECT_EQ(text("Label_Map"), "未知");
  tap("Btn_ChangeBattleMap");
  EXPECT_TRUE(game->shows("该宠物不出现在任意一张地图"));
}

TEST_F(HandBookJourney, TheRidingCertificatesHaveTheirOwnList) {
  openHandBook();
  tap("Btn_Ridings");
  EXPECT_EQ(text("HandBook_Title_zebtxwd"), "骑证图鉴");
  EXPECT_TRUE(text("HandBook_Count").starts_with("图鉴:"));
  // The two lists replace each other: the pet grid must be gone while the certificates are shown.
  EXPECT_FALSE(game->has("pet_grid"));
  tap(byText("骑乘证书").in("riding_grid"));
  EXPECT_TRUE(game->has("iteminfo_each_page"));
  tap(Selector("Btn_Back").in("iteminfo_each_page"));

  tap("Btn_Pets");
  EXPECT_EQ(text("HandBook_Title_zebtxwd"), "宠物图鉴");
  // Going back leads to the pet bag, where the handbook was opened, whichever lists were visited
  // in between.
  tap("Btn_Back");
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::pet_bag_page);
}

TEST_F(HandBookJourney, PetPiecesAreTradedForAPet) {
  routes::openPetPiecesExchange();
  settle();
  ASSERT_TRUE(game->has("petpiece_exchange_page"));
  EXPECT_EQ(text("Label_Title"), "鲁比兑换");
  EXPECT_EQ(text("Label_Intro"), "50个鲁比碎片可兑换最低成长为4A的鲁比宠物一只！");
  EXPECT_EQ(text(Selector("Item_Count_zebtxwd").in("Panel_Piece1")), "x10");

  // With 10 pieces of the 50 needed, the refusal comes at once and no confirmation is asked.
  tap(Selector("Btn_Exchange").in("petpiece_exchange_page"));
  EXPECT_TRUE(game->shows("您的鲁比碎片不够啊!"));
  EXPECT_FALSE(game->has("msg_box"));

  // The pieces come with the role that the next fight fetches, while the dialog is open.
  game->server().grant(kRole, kRubyPiece, 40);
  awaitRoleFetch(*game, 120);
  settle();
  // Counted after the fetch, so that the difference of one below comes from the trade alone.
  const std::size_t pets = app->player->pets.size();
  tap(Selector("Btn_Exchange").in("petpiece_exchange_page"));
  EXPECT_TRUE(game->shows("您是否确认花费【鲁比碎片】x50 来兑换 【鲁比】x1 ?"));
  tap(kBoxConfirm);
  game->waitForText("你获得了 鲁比 X 1!");
  settle();
  EXPECT_EQ(app->player->pets.size(), pets + 1);
  // 50 - 50 leaves none, and the open page has to show that without being reopened.
  EXPECT_EQ(text(Selector("Item_Count_zebtxwd").in("Panel_Piece1")), "x0");
  EXPECT_TRUE(game->has("petpiece_exchange_page"));

  tap("Panel_Piece2");
  EXPECT_EQ(text("Label_Title"), "光明之影兑换");
}

}  // namespace
}  // namespace vaxo
