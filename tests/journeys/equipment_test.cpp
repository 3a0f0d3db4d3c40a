/*
 * Plays through the wardrobe, the bag, the talent points and the beginner's guide, with a server
 * whose stored role the tests can patch. Most tests start from enterWithThreeSwords, a role small
 * enough to know each piece, and then compare the screen, the client's model in app->player and
 * the server's record. Several of them change the role, or let a fight end, while a dialog is
 * open, because the model may be replaced under it. The game pointer is set by enter and must be
 * there before any other helper runs.
 */
#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "app/ui/guide_mask.h"
#include "driver/roads.h"
#include "journeys/role_fetch.h"
#include "support/journey.h"

namespace vaxo {
namespace {

using testing::HasSubstr;

const std::string kRole = "逐风旅人";
const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

class EquipmentJourney : public Journey {
 protected:
  /// A role of level 25 that wears nothing. Its bag holds three swords, of levels 10, 30 and 40.
  void enterWithThreeSwords() {
    enter("veteran");
    // The eight places are emptied first, so that no worn entry names a piece that the next patch
    // removes.
    game->server().patchRole(kRole, R"({"worn": ["", "", "", "", "", "", "", ""]})");
    std::string gone;
    for (const Equipment& piece : app->player->equips) gone += ",\"" + piece.id + "\": null";
    // A null removes its entry, so this patch names each old piece with null. Every name brings a
    // leading comma, and substr(1) drops the first; the sample must therefore own at least one
    // piece, as substr(1) throws on an empty string.
    game->server().patchRole(kRole, R"({"equips": {)" + gone.substr(1) + "}}");
    changeRole(*game,
               R"({"level": 25, "reincarnation": 0, "skillpoints": 0, "map": 1001, "bagslots": 20,
      "equips": {"flint": {"guid": "flint", "qzid": 10202, "quality": 1, "strengthlevel": 2},
                 "bronze": {"guid": "bronze", "qzid": 10204, "quality": 1},
                 "iron": {"guid": "iron", "qzid": 10205, "quality": 2}}})");
  }

  void enter(const std::string& sample) {
    game = &start({.sample = sample});
    enterGame(*game);
  }

  void settle() { game->wait(0.15); }

  void tap(const Selector& target) {
    game->tap(target);
    settle();
  }

  // Rows share their names, so one is picked by its order on the screen and tapped at its centre.
  // Asking for an absent row throws instead of tapping elsewhere.
  void tapNth(const Selector& target, int index) {
    game->tapAt(game->findAll(target).at(index).rect.center());
    settle();
  }

  // The end of a fight is recognised by the role being fetched again, which also replaces what
  // open dialogs were built from.
  void awaitEndOfFight() { awaitRoleFetch(*game, 180); }

  // The dot is matched by place, not by name: any red dot image whose centre lies inside the tab's
  // button counts. Nodes without an image are compared as empty text.
  bool tabHasDot(int tab) const {
    const Rect button = game->get(tab).rect;
    return std::ranges::any_of(readScreen(), [&](const ScreenNode& node) {
      return node.image.value_or("").ends_with("red_dot.png") &&
             button.contains(node.rect.center());
    });
  }

  // Reads the server's record rather than the client's model, so a test can tell a change that was
  // stored from one that is only shown.
  Json stored() const { return *Json::parse(game->server().storedRole(kRole)); }

  Driver* game = nullptr;
};

TEST_F(EquipmentJourney, PiecesGoOnAndOffAndTheDotsFollow) {
  enterWithThreeSwords();
  tap(kEquipmentTab);
  EXPECT_EQ(game->textOf("Role_Level"), "0 转 25 级");
  EXPECT_TRUE(game->has("position2_Dot"));
  EXPECT_FALSE(game->has("position1_Dot"));
  EXPECT_FALSE(game->has("Suit_Badge"));
  tap("resetPlayerInfo");
  EXPECT_TRUE(game->shows("30级以后开放重置属性功能"));
  const int bareAttack = std::stoi(game->textOf("att"));

  // The best sword comes first, but is too high; the picker stays open for another choice.
  tap("position2");
  tapNth("Btn_Choose", 0);
  // A piece may be at most 5 levels above the role: 25 + 5 = 30, so the sword of level 40 is
  // refused and the one of level 30 will do.
  EXPECT_TRUE(game->shows("不能使用大于5级的装备"));
  tapNth("Btn_Choose", 2);
  EXPECT_EQ(game->textOf("position2_Level_zebtxwd"), "10级");
  EXPECT_THAT(*game->get("position2_Badge").image, HasSubstr("02.png"));
  EXPECT_GT(std::stoi(game->textOf("att")), bareAttack);
  // The dot stays, because bronze at level 30 is wearable and better than the flint sword now
  // worn.
  EXPECT_TRUE(tabHasDot(kEquipmentTab));

  tap("position2");
  EXPECT_EQ(game->textOf("Piece_Name"), "燧石短剑+2");
  EXPECT_TRUE(game->has("Inherit_Dot"));
  EXPECT_FALSE(game->has("sell_equip") || game->has("god_inherit"));
  tap("suit_up");
  EXPECT_TRUE(game->shows("140级装备方可升级为神圣套装"));
  tap(kConfirm);
  tap("put_on");
  // The worn sword is left out, so iron and bronze remain, the best first; index 1 is bronze.
  EXPECT_EQ(game->findAll("Btn_Choose").size(), 2u);
  tapNth("Btn_Choose", 1);
  // The stored places count from 0, so position2 is entry 1.
  EXPECT_EQ(stored()["worn"].items().at(1).text(), "bronze");
  // Only iron is better now, and it is too high to wear, so it raises no dot.
  EXPECT_FALSE(game->has("position2_Dot"));
  EXPECT_FALSE(tabHasDot(kEquipmentTab));

  tap("position2");
  tap("take_off");
  EXPECT_EQ(game->textOf("position2_Level_zebtxwd"), "未穿戴");
  EXPECT_EQ(std::stoi(game->textOf("att")), bareAttack);
  EXPECT_TRUE(tabHasDot(kEquipmentTab));
}

TEST_F(EquipmentJourney, ALockedPieceIsSoldOnlyOnceUnlockedEvenAcrossAFight) {
  enterWithThreeSwords();
  tap(kBagTab);
  tapNth("equipment_bag_item", 0);
  tap("lock_thing");
  // The role fetched after the fight must still carry the lock, which shows that the server has it
  // too.
  awaitEndOfFight();
  EXPECT_TRUE(game->has("Piece_Lock"));
  tap("sell_equip");
  EXPECT_TRUE(game->shows("装备已被锁定，请解锁后出售！"));

  tap("lock_thing");
  tap("sell_equip");
  EXPECT_TRUE(game->shows("你是否出售 [40级] 的 [精铁短剑] 装备？"));
  // The question stays open while the role is replaced. The confirmation afterwards must still
  // sell this same piece.
  awaitEndOfFight();
  tap(kConfirm);
  EXPECT_FALSE(game->has("equipment_info_page"));
  EXPECT_FALSE(app->player->equips.contains("iron"));
  EXPECT_EQ(app->player->scoin, stored()["scoin"].integer());
}

TEST_F(EquipmentJourney, ALockAnswerSetsItsValueOnAModelThatWasReplacedMeanwhile) {
  enterWithThreeSwords();
  tap(kBagTab);
  tapNth("equipment_bag_item", 0);

  // The record is read before the lock is set, and both answers arrive afterwards.
  game->hold();
  app->game_logic->refreshRoleData();
  settle();
  tap("lock_thing");
  // The role answer comes first and brings iron unlocked, since it was read earlier. The lock
  // answer must then find the piece in the new model; set on the old one, the lock would be lost.
  game->release();
  settle();

  EXPECT_TRUE(app->player->equips.find("iron")->lock);
  EXPECT_EQ(game->textOf("lock_thing"), "解锁");
  EXPECT_TRUE(game->has("IMG_For_Locker"));
}

TEST_F(EquipmentJourney, DialogsDropAPieceThatHasGone) {
  enterWithThreeSwords();
  tap(kBagTab);
  tapNth("equipment_bag_item", 0);
  changeRole(*game, R"({"equips": {"iron": null}})");
  EXPECT_FALSE(game->has("equipment_info_page"));

  tap(kEquipmentTab);
  tap("position2");
  // Nothing is worn, so the picker lists bronze and flint; removing bronze leaves one row. The row
  // shows a glevel of 12 as level 10, while the model keeps 12.
  changeRole(*game, R"({"equips": {"bronze": null, "flint": {"glevel": 12}}})");
  EXPECT_EQ(game->findAll("Btn_Choose").size(), 1u);
  EXPECT_EQ(game->textOf("Piece_God_Level"), "神器 10级");
  EXPECT_EQ(app->player->equips.find("flint")->glevel, 12);

  changeRole(*game, R"({"equips": {"flint": null}})");
  EXPECT_FALSE(game->has("exchange_equipment_page"));
}

TEST_F(EquipmentJourney, OneKeySellCountsWhatTheServerWillSell) {
  enterWithThreeSwords();
  tap(kBagTab);
  tap("Btn_Item_List");
  EXPECT_EQ(game->textOf("Bag_Volume"), "容量: --");
  // The green pieces are now flint, bronze and loot, hence the 3 below. Iron is the only one of
  // quality 2 and is locked, so the second button finds nothing to sell.
  changeRole(*game, R"({"equips": {"iron": {"lock": true},
                        "loot": {"guid": "loot", "qzid": 10601, "quality": 1}}})");
  EXPECT_TRUE(game->has("Btn_Equipment_List_Dot"));

  tap("Btn_OneKeySell");
  EXPECT_TRUE(game->has(byText("绿色装备x3")));
  tap("Btn_Sell_2");
  EXPECT_TRUE(game->shows("你暂无此类装备"));
  tap("Btn_Sell_1");
  EXPECT_TRUE(game->shows("石币!"));
  EXPECT_TRUE(game->has(byText("绿色装备x0")));

  tap(Selector("Btn_Back").in("equip_onekeysell_page"));
  tap("Btn_Equipment_List");
  // The locked iron sword is the one piece left of four.
  EXPECT_EQ(game->textOf("Bag_Volume"), "容量: 1/20");
}

TEST_F(EquipmentJourney, AFullBagIsEnlargedForExactlyItsPrice) {
  enterWithThreeSwords();
  // Three swords and 17 granted pieces fill the 20 places exactly. With 49 diamonds the tap asks
  // nothing; with 50 the purchase goes through and leaves 0.
  game->server().grant(kRole, 10601, 17);
  changeRole(*game, R"({"dcoin": 49, "vip": 5, "recharge": 0})");
  tap(kBagTab);
  EXPECT_TRUE(game->has("Bag_Full_Tip") && game->has("Btn_Expand_Dot") && tabHasDot(kBagTab));
  tap("Btn_Expand");
  EXPECT_FALSE(game->has("msg_box"));

  changeRole(*game, R"({"dcoin": 50})");
  const int chances = app->player->dbbmark;
  tap("Btn_Expand");
  EXPECT_TRUE(game->shows(fmt::format("需要花 50 钻石购买 5 个包裹格吗?(还有{}次机会)", chances)));
  tap(kConfirm);
  EXPECT_EQ(game->textOf("Bag_Volume"), "容量: 20/25");
  EXPECT_FALSE(game->has("Bag_Full_Tip") || game->has("Btn_Expand_Dot") || tabHasDot(kBagTab));
  EXPECT_EQ(app->player->dcoin, 0);
  EXPECT_EQ(app->player->dbbmark, chances - 1);
}

TEST_F(EquipmentJourney, ABagOfFiveHundredBuildsOnlyTheRowsInViewAndKeepsItsPlace) {
  enter("hoarder");
  const std::size_t nodesBefore = countNodes();
  tap(kBagTab);
  EXPECT_EQ(game->textOf("Bag_Volume"), "容量: 500/520");
  for (int i = 0; i < 10; ++i) game->drag({320, 260}, {320, 700});
  // 500 pieces add fewer than 500 nodes even after ten drags, so there isn't even one node for
  // each piece.
  EXPECT_LT(countNodes() - nodesBefore, 500u);

  // The list comes to rest first; otherwise its own scrolling would change the place compared
  // after the fight.
  game->wait(5);
  const Rect place = game->get("equipment_bag_item").rect;
  awaitEndOfFight();
  EXPECT_EQ(game->get("equipment_bag_item").rect, place);
}

TEST_F(EquipmentJourney, TalentPointsGiveWhatWasPreviewed) {
  enterWithThreeSwords();
  changeRole(*game, R"({"skillpoints": 28})");
  tap(kEquipmentTab);
  EXPECT_TRUE(game->has("set_point_Dot"));
  const int life = std::stoi(game->textOf("hp"));

  tap("set_point");
  tap("sta_Add20");
  tap("Btn_Reset");
  EXPECT_EQ(game->textOf("def_Preview"), "");
  tap("Btn_Submit");
  EXPECT_TRUE(game->shows("你还没有加天赋点!!!"));

  tap("vit_Add5");
  tap("Btn_Submit");
  tap("Btn_Back_to_HandBookPage_4");
  tap("allot_ATT");
  // 28 points less the 25 now placed leave 3.
  EXPECT_EQ(game->textOf("Free_Points"), "3");
  EXPECT_EQ(game->textOf("hp_Preview"), "(+110)");

  // A refusal leaves the plan, and points gained meanwhile are not counted as placed.
  changeRole(*game, R"({"skillpoints": 1})");
  tap("Btn_Submit");
  tap(kConfirm);
  EXPECT_TRUE(game->shows("天赋点不足"));
  changeRole(*game, R"({"skillpoints": 30})");
  tap("Btn_Submit");
  // The question still names the 25 planned points. Counting all but the 3 free ones as placed
  // would give 30 - 3 = 27.
  EXPECT_TRUE(game->shows("您确定分配 25 点天赋吗?"));

  // The answer counts even when the page has been closed.
  game->hold();
  tap(kConfirm);
  tap("spd_Add5");
  EXPECT_EQ(game->textOf("Free_Points"), "3");
  tap(Selector("Btn_Back").in("skill_point_page"));
  game->release();
  settle();
  EXPECT_EQ(std::stoi(game->textOf("hp")), life + 110);
  // The server took 25 of the 30 points, which leaves 5, and the life gained equals the preview of
  // 110.
  EXPECT_EQ(game->textOf("skillpoints"), "5");
  EXPECT_FALSE(game->has("set_point_Dot"));
}

TEST_F(EquipmentJourney, TheGuideLeadsThroughTalentsAndTheWeaponToTheHunt) {
  enterWithThreeSwords();
  // Without iron the best sword is bronze, which the role can wear, so the first row of the picker
  // is the right choice.
  changeRole(*game, R"({"skillpoints": 10, "lasthunt": 0, "equips": {"iron": null}})");
  setNewUserGuideStep(0);
  startGuide(GuideKind::kNewUser, game->get(kEquipmentTab).rect);

  // Taps through the guide's talk until its mask has its opening over the target, then taps there.
  // After 20 taps the step fails; ASSERT_LT leaves only this lambda, so the test itself goes on.
  const auto follow = [&](const ScreenNode& target) {
    for (int taps = 0; !GuideMask::existing()->letsThrough(target.rect.center()); ++taps) {
      ASSERT_LT(taps, 20) << "the guide doesn't lead to " << target.name;
      game->tap("talking_page");
    }
    game->tapAt(target.rect.center());
    settle();
  };
  follow(game->get(kEquipmentTab));
  // The names stand in the order in which the guide opens its mask: place the talents, confirm
  // them, then turn to the weapon's place.
  for (const char* name : {"set_point", "allot_ATT", "Btn_Submit", "Btn_Confirm", "position2"}) {
    follow(game->get(name));
  }
  follow(game->findAll("Btn_Choose").at(0));
  EXPECT_EQ(app->player->skillpoints, 0);
  EXPECT_TRUE(app->player->isWorn("bronze"));
  follow(game->get(kBattleTab));
}

}  // namespace
}  // namespace vaxo
