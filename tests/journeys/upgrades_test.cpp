/*
 * Plays the upgrade dialogs against the game's server: intensifying, handing levels on, god levels
 * and suits. A test shapes the stored role, taps through a dialog and compares the screen, the
 * client's player and the stored role with one another. Some attempts succeed only by chance, so
 * their checks follow the levels that the server stored instead of expecting success. Waiting for
 * the end of a fight while a dialog is open brings in a freshly fetched role, which the dialog has
 * to survive.
 */
#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");
// Shown in the game as 星辰圣剑, the name by which the bag search recognises the spare piece.
constexpr int kStarSword = 10215;

/// The veteran wears a piece of level 140 in each slot; a plain orange sword waits in the bag.
class UpgradesJourney : public VeteranJourney {
 protected:
  void SetUp() override {
    // The same piece that the tests open by tapping position2, so its id and that button must stay
    // on one slot.
    worn = app->player->wornIn(2)->id;
    changeRole(
        game,
        fmt::format(R"({{"equips": {{"spare": {{"guid": "spare", "qzid": {}, "quality": 4}}}}}})",
                    kStarSword));
    tap(kEquipmentTab);
  }

  // The fields are merged into the stored piece: those not named keep their values, and "null" in
  // place of the fields removes the piece.
  void changePiece(const std::string& guid, const std::string& fields) {
    changeRole(game, fmt::format(R"({{"equips": {{"{}": {}}}}})", guid, fields));
  }

  // Several nodes share such a name, so the first is tapped by its place on the screen. With none
  // there, at(0) throws and the test fails.
  void tapFirst(const Selector& target) {
    game.tapAt(game.findAll(target).at(0).rect.center());
    settle();
  }

  // Reads the server's copy afresh on each call, so a value taken before an attempt can be
  // compared with one taken after it.
  Json stored() const { return *Json::parse(game.server().storedRole(kVeteran)); }
  Json storedPiece(const std::string& guid) const { return stored()["equips"][guid]; }
  // Items are stored as pairs of QZID and count. An item without a pair counts as 0.
  std::int64_t storedCount(int qzid) const {
    for (const Json& entry : stored()["items"].items()) {
      if (entry.items().at(0).integer() == qzid) return *entry.items().at(1).integer();
    }
    return 0;
  }

  /// Sets how many of an item the role holds.
  void setCount(int qzid, std::int64_t count) {
    // A list in a change replaces the stored one whole, so the other pairs must be sent along.
    // With [[1, 5], [2, 7]] stored, setCount(2, 9) sends 9 for item 2 and then the old pair for
    // item 1.
    std::string items = fmt::format("[{}, {}]", qzid, count);
    for (const Json& entry : stored()["items"].items()) {
      if (entry.items().at(0).integer() != qzid) items += "," + entry.dump();
    }
    changeRole(game, R"({"items": [)" + items + "]}");
  }

  // The order of the bag is not relied on: cells are opened in turn until one shows the sword's
  // name, and the pages of other pieces are closed. The matching page stays open, because the
  // button tapped at the end is on it.
  void openBagPieceDialog(const std::string& button) {
    tap(kBagTab);
    for (const ScreenNode& cell : game.findAll("equipment_bag_item")) {
      game.tapAt(cell.rect.center());
      settle();
      if (game.has(byText("星辰圣剑"))) break;
      tap("close_page");
    }
    tap(button);
  }

  /// Confirms an attempt and answers the outcome's notice and the levels before and after.
  void attempt(const Selector& button, const std::string& piece) {
    // Must be read before the confirmation, which changes it. The second reading may follow at
    // once, since tap already waits for the answer. The pair goes into a field because ASSERT_TRUE
    // can stand only in a function that returns void.
    const int before = *storedPiece(piece)["strengthlevel"].toInt();
    tap(button);
    ASSERT_TRUE(game.shows("你确定使用\n［石币x"));
    tap(kConfirm);
    levels = {before, *storedPiece(piece)["strengthlevel"].toInt()};
  }

  std::string worn;
  std::pair<int, int> levels;
};

TEST_F(UpgradesJourney, IntensifyWithEachKindOfWingFollowsTheServer) {
  // Level 9 is past the 7 that a guardian wing asks for, and makes the preview promise +10.
  changePiece(worn, R"({"strengthlevel": 9})");
  tap("position2");
  tap("equip_strengthen");
  EXPECT_EQ(game.textOf("Luck_Line"), "运气指数");
  EXPECT_FALSE(game.has("After_Title"));
  tap("Btn_Intensify");
  EXPECT_TRUE(game.shows("请先选择你的强化宠物"));
  EXPECT_FALSE(game.has("msg_box"));

  tap("Btn_LuckPet");
  tapFirst("pet_bag_item");
  EXPECT_THAT(game.textOf("Luck_Line"), StartsWith("运气指数:"));
  EXPECT_EQ(game.textOf("After_Title"), "强化后 +10 属性");
  // The fetched role replaces the data behind the dialog, which must stay open with its pet still
  // chosen for the attempts below.
  awaitEndOfFight();
  EXPECT_TRUE(game.has("equip_intensify_page"));

  const std::int64_t wings = storedCount(item::kGuardianWing);
  attempt("Btn_Guard_Intensify", worn);
  EXPECT_TRUE(
      game.shows(levels.second > levels.first ? "强化成功,装备升级为" : "强化失败，守护之翼-"));
  // With a guardian wing a failure may not cost a level, and wings are used up whichever way it
  // goes.
  EXPECT_GE(levels.second, levels.first);
  EXPECT_LT(storedCount(item::kGuardianWing), wings);

  const std::int64_t golden = storedCount(item::kGoldenWing);
  attempt("Btn_Gold_Intensify", worn);
  EXPECT_TRUE(game.shows(levels.second > levels.first ? "强化成功" : "强化失败，黄金之翼-"));
  EXPECT_LT(storedCount(item::kGoldenWing), golden);

  attempt("Btn_Intensify", worn);
  // Without a wing the level has to move: up on success, down on failure.
  EXPECT_NE(levels.second, levels.first);
  EXPECT_TRUE(game.shows(levels.second > levels.first ? "强化成功" : "强化失败,装备掉级为"));

  // The worn piece's costs came with a fetched role, and the dialog shows the level it has.
  settle();
  EXPECT_EQ(app->player->scoin, stored()["scoin"].integer());
  EXPECT_EQ(game.textOf("Current_Title"), fmt::format("当前 +{} 属性", levels.second));
  EXPECT_EQ(app->player->equips.find(worn)->strengthlevel, levels.second);
}

TEST_F(UpgradesJourney, ABagPiecesCostsAreTakenLocallyOnceTheTaskIsCounted) {
  // With the task already counted, an attempt on a bag piece needs no fetch of the role, so the
  // client takes the costs off by itself. Equal balances below show that it took what the server
  // did.
  setCount(item::kIntensifiedTask, 1);
  openBagPieceDialog("equip_strengthen");
  tap("Btn_LuckPet");
  tapFirst("pet_bag_item");
  // Puts the attempt just after a fetch, with the next one a whole fight away, so that the
  // comparison isn't met by a fetch.
  awaitEndOfFight();
  attempt("Btn_Intensify", "spare");
  settle();
  EXPECT_EQ(app->player->scoin, stored()["scoin"].integer());
  EXPECT_EQ(app->player->getProertyNumByQZID(item::kIntensifyStone),
            storedCount(item::kIntensifyStone));

  // Wings open only from the level that the preview names.
  changePiece("spare", R"({"strengthlevel": 0})");
  // The level was changed behind the dialog, so the first tap only renews the preview. The second
  // is judged by it and refused, as level 0 is below 7.
  tap("Btn_Guard_Intensify");
  tap("Btn_Guard_Intensify");
  EXPECT_TRUE(game.shows("强化7级以上才可使用守护之翼!"));
  EXPECT_FALSE(game.has("msg_box"));
}

TEST_F(UpgradesJourney, APriceChangedSinceThePreviewIsAskedAgainBeforeAnyBox) {
  openBagPieceDialog("equip_strengthen");
  tap("Btn_LuckPet");
  tapFirst("pet_bag_item");
  const std::string cost = game.textOf("Coin_Cost");
  // Makes the price on the screen out of date. The first tap then fetches a new preview, +6 from
  // level 5, and only the second opens a box, with the new price in it.
  changePiece("spare", R"({"strengthlevel": 5})");
  tap("Btn_Intensify");
  EXPECT_FALSE(game.has("msg_box"));
  EXPECT_NE(game.textOf("Coin_Cost"), cost);
  EXPECT_EQ(game.textOf("After_Title"), "强化后 +6 属性");
  tap("Btn_Intensify");
  EXPECT_TRUE(game.shows(fmt::format("［石币x{}］", game.textOf("Coin_Cost"))));
}

TEST_F(UpgradesJourney, AnAttemptBeforeThePreviewHasAnsweredOpensNoBox) {
  openBagPieceDialog("equip_strengthen");
  // Held from before the pet is chosen, so the preview is still on its way when the attempt is
  // tapped. After the release the dialog must work as usual, with no connecting notice left
  // behind.
  game.hold();
  tap("Btn_LuckPet");
  tapFirst("pet_bag_item");
  tap("Btn_Intensify");
  EXPECT_FALSE(game.has("msg_box"));
  game.release();
  settle();
  EXPECT_FALSE(game.shows("正在连接网络请稍候..."));
  EXPECT_THAT(game.textOf("Luck_Line"), StartsWith("运气指数:"));
  tap("Btn_Intensify");
  EXPECT_TRUE(game.shows(fmt::format("［石币x{}］", game.textOf("Coin_Cost"))));
}

TEST_F(UpgradesJourney, AShortBalanceLeadsToTheShopAndALostPieceClosesItsDialog) {
  changeRole(game, R"({"scoin": 10})");
  openBagPieceDialog("equip_strengthen");
  tap("Btn_LuckPet");
  tapFirst("pet_bag_item");
  tap("Btn_Intensify");
  tap(kConfirm);
  EXPECT_TRUE(game.shows("你的［石币］不足，是否前往商城购买？"));
  // Answers the second box, the question about the shop, which has the same confirm button as the
  // first.
  tap(kConfirm);
  EXPECT_FALSE(game.has("equip_intensify_page") || game.has("equipment_info_page"));
  EXPECT_TRUE(game.has("shop_page"));

  openBagPieceDialog("equip_strengthen");
  // Takes the piece away while its dialog is open, so the dialog has nothing left to show and must
  // close.
  changePiece("spare", "null");
  EXPECT_FALSE(game.has("equip_intensify_page"));
}

TEST_F(UpgradesJourney, AnAttemptAnsweredAfterItsDialogClosedIsStillToldAndKept) {
  openBagPieceDialog("equip_strengthen");
  tap("Btn_LuckPet");
  tapFirst("pet_bag_item");
  tap("Btn_Intensify");
  // Held before the confirmation, so that the answer arrives only after the dialog has been
  // closed.
  game.hold();
  tap(kConfirm);
  tap(Selector("Btn_Back").in("equip_intensify_page"));
  game.release();
  settle();
  // The notices of success and of failure both begin with this word, so the check holds for either
  // outcome.
  EXPECT_TRUE(game.shows("强化"));
  EXPECT_FALSE(game.has("equip_intensify_page"));
  EXPECT_EQ(app->player->equips.find("spare")->strengthlevel,
            storedPiece("spare")["strengthlevel"].integer());
}

TEST_F(UpgradesJourney, StrengtheningAndGodLevelsAreHandedOnToAFitPiece) {
  // The worn piece gets both kinds of level, as the two halves of the test hand on first the 6 and
  // then the 2.
  changePiece(worn, R"({"strengthlevel": 6, "glevel": 2, "quality": 5, "god": {"exad": 2}})");
  tap("position2");
  tap("equip_inherit");
  EXPECT_EQ(game.textOf("Target_Level_zebtxwd"), "放入");
  tap("Btn_Inherit");
  EXPECT_TRUE(game.shows("请先选择你所要继承的装备"));
  tap("Btn_Target");
  EXPECT_EQ(game.textOf("Btn_Choose"), "继承装备");
  tapFirst("Btn_Choose");
  EXPECT_EQ(game.textOf("Target_Name"), "星辰圣剑");
  // The chosen target must outlast a fetch of the role.
  awaitEndOfFight();
  tap("Btn_Inherit");
  EXPECT_TRUE(game.shows(fmt::format("你确定使用［石币x{}］将", game.textOf("Coin_Cost"))));
  tap(kConfirm);
  EXPECT_TRUE(game.shows("继承成功"));
  EXPECT_FALSE(game.has("equip_inherit_page"));
  // With its strengthening gone, the worn piece offers no further inheriting; its god level is
  // still there for the second half.
  EXPECT_FALSE(game.has("equip_inherit"));
  EXPECT_EQ(storedPiece("spare")["strengthlevel"].toInt(), 6);

  tap("god_inherit");
  tap("Btn_Target");
  tapFirst("Btn_Choose");
  tap("Btn_Inherit");
  EXPECT_TRUE(game.shows("的神器属性移到"));
  tap(kConfirm);
  EXPECT_TRUE(game.shows("继承成功"));
  EXPECT_EQ(storedPiece("spare")["glevel"].toInt(), 2);
  EXPECT_FALSE(game.has("god_inherit"));
}

TEST_F(UpgradesJourney, AGodLevelRisesToTheTopAndStopsThere) {
  // One below the top, so a single upgrade reaches level 10.
  changePiece(worn, R"({"glevel": 9, "quality": 5, "god": {"vam": 1, "luk": 0.5}})");
  tap("position2");
  tap("god_strengthen");
  EXPECT_EQ(game.textOf("After_Title"), "10级 神器属性");
  awaitEndOfFight();
  tap("Btn_LevelUp");
  EXPECT_TRUE(game.shows("］神器属性提升至10级吗?"));
  tap(kConfirm);
  EXPECT_TRUE(game.shows("恭喜你,神器升级为10级!"));
  EXPECT_TRUE(game.shows("神器等级已满级!!!"));
  EXPECT_EQ(game.textOf("After_Title"), "神器满级还咋升");
  EXPECT_EQ(storedPiece(worn)["glevel"].toInt(), 10);
  tap("Btn_LevelUp");
  EXPECT_TRUE(game.shows("神器已经满级,不能再升级了噢"));
  EXPECT_FALSE(game.has("msg_box"));

  changePiece(worn, R"({"glevel": 3})");
  changeRole(game, R"({"scoin": 0})");
  // The dialog is opened anew so that it starts from level 3 and the empty balance.
  tap(Selector("Btn_Back").in("equip_god_levelup_page"));
  tap("god_strengthen");
  tap("Btn_LevelUp");
  tap(kConfirm);
  EXPECT_TRUE(game.shows("你的［石币］不足"));
}

TEST_F(UpgradesJourney, ASuitGoesThroughAllThreeStagesAndAnElfKingUpgradeMayFail) {
  // The retries below must not run out of materials. At 50 of the first one per try, forty dark
  // and forty bright tries would take 4000.
  for (const int material : item::kSuitMaterials) game.server().grant(kVeteran, material, 5000);
  // Integer division drops the last two digits before 21 is added: 10215 would become 10221.
  const int holy = app->player->equips.find(worn)->QZID / 100 * 100 + 21;
  tap("position2");
  tap("suit_up");
  EXPECT_EQ(game.textOf("Btn_Suit_Normal"), "神圣套装升级");
  EXPECT_FALSE(game.has("Btn_Suit_Dark") || game.has("Btn_Suit_Bright"));
  tap("Btn_Suit_Normal");
  EXPECT_TRUE(game.shows("升级为【神圣套装】系列装备吗？"));
  EXPECT_FALSE(game.shows("(有一定的失败几率...)"));
  awaitEndOfFight();
  tap(kConfirm);
  EXPECT_TRUE(game.shows("套装升级成功"));
  EXPECT_EQ(storedPiece(worn)["qzid"].toInt(), holy);
  EXPECT_TRUE(game.has("Btn_Suit_Dark") && game.has("Btn_Suit_Bright"));
  EXPECT_THAT(game.textOf("Material_1_Count"), HasSubstr("/50"));

  // An elf-king upgrade succeeds half the time; the piece is made holy again until one fails.
  bool failed = false;
  // At even odds, forty successes in a row come up about once in 10^12 runs, so the limit only
  // keeps the loop from running on.
  for (int tries = 0; tries < 40 && !failed; ++tries) {
    changePiece(worn, fmt::format(R"({{"qzid": {}}})", holy));
    tap("Btn_Suit_Dark");
    EXPECT_TRUE(game.shows("升级为【黑暗精灵王套装】系列装备吗？(有一定的失败几率...)"));
    tap(kConfirm);
    failed = game.shows("升级失败,材料已消耗");
    // A failure leaves the piece holy, with the button still there; a success takes the button
    // away.
    EXPECT_EQ(game.has("Btn_Suit_Dark"), failed);
  }
  EXPECT_TRUE(failed);

  // The last dark try failed, so the piece is still holy here. The button goes with the first
  // success, which ends the loop.
  for (int tries = 0; tries < 40 && game.has("Btn_Suit_Bright"); ++tries) {
    tap("Btn_Suit_Bright");
    tap(kConfirm);
  }
  EXPECT_EQ(game.textOf("Btn_Suit_Normal"), "确定");
  EXPECT_FALSE(game.has("Material_1"));
  EXPECT_EQ(app->player->equips.find(worn)->suit, 2);
  // At the last stage the same button has nothing to upgrade and closes the page.
  tap("Btn_Suit_Normal");
  EXPECT_FALSE(game.has("EquipSuitUp_page"));
}

TEST_F(UpgradesJourney, TooFewMaterialsAreNamedBeforeAnyBox) {
  setCount(item::kSuitMaterials[0], 10);
  setCount(item::kSuitMaterials[1], 10);
  tap("position2");
  tap("suit_up");
  tap("Btn_Suit_Normal");
  EXPECT_TRUE(game.shows("星辰陨铁不足"));
  EXPECT_FALSE(game.has("msg_box"));
}

}  // namespace
}  // namespace vaxo
