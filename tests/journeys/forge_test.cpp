/*
 * Plays the smelter, the forge and the pop-ups of bag items that are opened, traded or sold. Most
 * checks compare three things: what a box or label says, what the server's stored role holds
 * afterwards, and how many pieces the pop-up still counts. ForgeJourney reads the stored role, and
 * ExchangeJourney adds the steps for a trade. A bag is cut down to known items first, so that the
 * counts can be given exactly. Fights are let end in the middle of many tests, because the role is
 * fetched again then and the open dialog must keep its selection or offer.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/model/player.h"
#include "app/my_app.h"
#include "app/progress_marks.h"
#include "driver/bag_roads.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using testing::HasSubstr;
using testing::Not;

// Bound to the box, as pages have buttons of the same name.
const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");
const Selector kCancel = Selector("Btn_Cancel").in("msg_box");
constexpr int kPlainSword = 10203;

class ForgeJourney : public VeteranJourney {
 protected:
  // Reads the server's record afresh on each call, so take a value before the step that changes it
  // if both are to be compared.
  nlohmann::json stored() const {
    return nlohmann::json::parse(game.server().storedRole(kVeteran));
  }

  // Entries are pairs of id and count, and an id that isn't listed counts as 0. The role is kept
  // in a local because a range-for directly over a part of stored() could outlive the temporary it
  // points into.
  std::int64_t storedCount(int qzid) const {
    const nlohmann::json role = stored();
    for (const auto& entry : role.at("items")) {
      if (entry.at(0) == qzid) return entry.at(1);
    }
    return 0;
  }

  // Returned by value, since at() only refers into the temporary that stored() makes.
  nlohmann::json storedForge() const { return stored().at("features").at("forge"); }
  std::string storedOfferName() const {
    return app->qz.getNameByQZ(storedForge().at("offer").at("qzid"));
  }

  // The label has to start with a number: stoll throws on "--" or an empty text, both of which
  // Fire_Cost can show.
  std::int64_t number(const Selector& label) const { return std::stoll(game.textOf(label)); }

  void openForge() {
    tap(kHubTab);
    tap("Btn_Smelting");
    tap("Btn_Forge");
  }
};

TEST_F(ForgeJourney, SmeltingSixPiecesTeachesTheForgeAndChargesWhatItShows) {
  for (int i = 0; i < 6; ++i) game.server().grant(kVeteran, kPlainSword);
  changeRole(game, R"({"level": 25, "reincarnation": 0, "scoin": 10000, "smelt": 0})");

  tap(kHubTab);
  tap("Btn_Smelting");
  EXPECT_EQ(game.textOf("Fire_Cost"), "--");
  EXPECT_EQ(app->guidType, GuideKind::kSmelt);
  tapHighlight(game);
  settle();
  for (int slot = 1; slot <= 6; ++slot) {
    EXPECT_THAT(game.textOf(fmt::format("Slot_{}_Level_zebtxwd", slot)), HasSubstr("级"));
  }
  const std::int64_t cost = number("Fire_Cost");

  // A fight ends meanwhile; the six pieces are still there, and so is their cost.
  awaitEndOfFight();
  EXPECT_EQ(number("Fire_Cost"), cost);
  const std::int64_t seeds = storedCount(30200);

  tapHighlight(game);
  game.wait(0.5);
  EXPECT_EQ(storedCount(30200), seeds - cost);
  EXPECT_EQ(storedCount(60009), 1);
  EXPECT_GT(stored().at("smelt"), 0);
  EXPECT_EQ(game.textOf("Fire_Cost"), "");

  // Into the forge: a refresh for stone coins, then the piece itself.
  changeRole(game, R"({"smelt": 100000})");
  // Enough smelting experience to pay for whichever piece is offered.
  tapHighlight(game);
  game.wait(0.5);
  ASSERT_TRUE(game.has("fore_page"));
  tapHighlight(game);
  settle();
  ASSERT_TRUE(game.has("msg_box"));
  tapHighlight(game);
  game.wait(0.5);
  EXPECT_EQ(game.textOf("Piece_Name"), storedOfferName());
  // Read before the forging, since the offer may be another one afterwards. The last check takes
  // this price from the 100000.
  const std::int64_t price = storedForge().at("cost");
  tapHighlight(game);
  settle();
  tapHighlight(game);
  game.wait(0.5);
  readDialogue(game);
  EXPECT_EQ(app->guidType, std::nullopt);
  EXPECT_TRUE(getSmeltTeach());
  EXPECT_EQ(storedCount(60011), 1);
  EXPECT_EQ(stored().at("smelt"), 100000 - price);
}

TEST_F(ForgeJourney, SmeltingRefusesWhatItCannotPayAndForgetsPiecesThatWentAway) {
  tap(kHubTab);
  tap("Btn_Smelting");
  EXPECT_EQ(app->guidType, std::nullopt);
  tap("Btn_Smelt");
  EXPECT_TRUE(game.shows("请选择需要熔炼的装备"));
  tap("Btn_AutoSelect");
  const std::int64_t cost = number("Fire_Cost");
  ASSERT_GT(cost, 0);

  // Every bag piece is taken away, and the next fight's re-fetch brings that.
  std::string taken;
  for (const Equipment& piece : app->player->equips) {
    // Builds the members of a JSON object in which null removes a piece. Pieces a and b give ,"a":
    // null,"b": null and substr(1) drops the first comma. With no piece in the bag substr would
    // throw, but the cost above 0 has shown that there is one. Worn pieces are left out.
    if (!app->player->isWorn(piece.id)) taken += ",\"" + piece.id + "\": null";
  }
  game.server().patchRole(kVeteran, R"({"equips": {)" + taken.substr(1) + "}}");
  awaitEndOfFight();
  EXPECT_EQ(game.textOf("Fire_Cost"), "0");
  EXPECT_EQ(game.textOf("Slot_1_Level_zebtxwd"), "");
  tap("Btn_Smelt");
  EXPECT_TRUE(game.shows("请选择需要熔炼的装备"));

  for (int i = 0; i < 2; ++i) game.server().grant(kVeteran, kPlainSword);
  keepOnlyItems(game, {{30200, 1}});
  // New pieces become candidates when the dialog fills again, as a switch of mode does.
  tap("Btn_Mode");
  EXPECT_EQ(game.textOf("Btn_Mode"), "普通熔炼");
  EXPECT_THAT(*game.get("Slot_1_Frame").image, HasSubstr("Frame_Quality_6"));
  tap("Btn_Mode");
  EXPECT_THAT(*game.get("Slot_1_Frame").image, HasSubstr("Frame_Quality_1"));
  tap("Btn_AutoSelect");
  // One fire seed is all the role has, so a cost above 1 makes sure that the refusal below is due.
  EXPECT_GT(number("Fire_Cost"), 1);
  tap("Btn_Smelt");
  EXPECT_TRUE(game.shows("当前火种不足以熔炼"));
}

TEST_F(ForgeJourney, AHandRefreshChecksItsPriceAndShowsTheOfferThatTheServerHolds) {
  openForge();
  EXPECT_EQ(game.textOf("Piece_Name"), storedOfferName());

  changeRole(game, R"({"scoin": 1999, "drfmark": 0, "dcoin": 100})");
  tap("Btn_StoneRefresh");
  EXPECT_TRUE(game.shows("当前石币不足以本次消耗"));
  tap("Btn_DiamondRefresh");
  EXPECT_FALSE(game.has("msg_box"));

  // 20 diamonds are just the price: afterwards 0 are left, and the day's 3 refreshes have become
  // 2.
  changeRole(game, R"({"drfmark": 3, "vip": 5, "dcoin": 20})");
  tap("Btn_DiamondRefresh");
  EXPECT_TRUE(game.shows("你确定使用 20 钻石来进行刷新吗?(今日还剩3次)"));
  tap(kConfirm);
  game.wait(0.5);
  EXPECT_EQ(stored().at("dcoin"), 0);
  EXPECT_EQ(stored().at("drfmark"), 2);
  EXPECT_EQ(game.textOf("Piece_Name"), storedOfferName());
  EXPECT_TRUE(game.shows("恭喜你刷新成功"));

  // A fight ends while the dialog is open: the offer stays, and the balances follow.
  changeRole(game, R"({"vip": 6, "dcoin": 20, "smelt": 0})");
  awaitEndOfFight();
  EXPECT_EQ(game.textOf("Piece_Name"), storedOfferName());
  EXPECT_EQ(game.textOf("Diamond_Value"), "20");
  tap("Btn_DiamondRefresh");
  // With vip 6 the box no longer counts the refreshes left, as it did with vip 5.
  EXPECT_FALSE(game.shows("今日还剩"));
  tap(kCancel);
  tap("Btn_Forge");
  EXPECT_TRUE(game.shows("熔炼经验不足!"));
}

TEST_F(ForgeJourney, AnAutomaticRefreshStoppedInFlightEndsWithThatAnswer) {
  openForge();
  tap("Btn_Mode");
  game.type("Input_Score", "12a");
  tap("Btn_AutoRefresh");
  EXPECT_TRUE(game.shows("只能输入数字"));
  EXPECT_EQ(game.textOf("Input_Score"), "");

  // No offer reaches such a score, so the refreshing goes on until it is stopped.
  game.type("Input_Score", "99999999999999999999999999");
  tap("Btn_AutoRefresh");
  awaitEndOfFight();
  EXPECT_GT(number("Refresh_Count"), 0);

  game.hold();
  // Long enough for the next refresh to be sent, so that the stop meets a request whose answer is
  // held back.
  game.wait(1.2);
  tap("Btn_Stop");
  EXPECT_TRUE(game.shows("是否确认终止刷新？"));
  tap(kConfirm);
  // The page has to stay until that answer is in. It has been paid for, and its offer is the one
  // to show.
  EXPECT_TRUE(game.has("forgeequip_autorefresh_page"));
  game.release();
  game.wait(0.5);
  EXPECT_FALSE(game.has("forgeequip_autorefresh_page"));
  const nlohmann::json offer = storedForge();
  EXPECT_EQ(game.textOf("Piece_Name"), storedOfferName());

  // Nothing more is spent, and the score can be typed again.
  game.wait(3);
  // Had the loop gone on after the stop, the offer or its cost would have changed within these
  // three seconds.
  EXPECT_EQ(storedForge(), offer);
  // A score of 0 is met by the first offer, so the refreshing ends by itself and Btn_Stop turns
  // into the way to the piece.
  game.type("Input_Score", "0");
  tap("Btn_AutoRefresh");
  game.wait(1);
  EXPECT_EQ(game.textOf("Btn_Stop"), "查看装备");
  tap("Btn_Stop");
  EXPECT_FALSE(game.has("forgeequip_autorefresh_page"));
  EXPECT_EQ(game.textOf("Piece_Name"), storedOfferName());
}

TEST_F(ForgeJourney, EggsOpenByTenAndThePopUpCountsThemDown) {
  keepOnlyItems(game, {{30304, 11}, {30005, 2}});
  const std::size_t pets = stored().at("pets").size();
  // Makes room for the ten pets that hatch at once.
  changeRole(game, R"({"petslots": 200})");
  tapBagItem(game, "普通宠物蛋");
  tap("Btn_Egg_10");
  EXPECT_TRUE(game.shows("是否确定打开宠物蛋10次?"));
  tap(kConfirm);
  game.wait(0.5);
  EXPECT_EQ(stored().at("pets").size(), pets + 10);
  EXPECT_TRUE(game.shows("级成长"));
  EXPECT_EQ(game.textOf("Item_Count"), "x1");

  awaitEndOfFight();
  tap("Btn_Egg_10");
  // One egg is left of 11, so opening ten doesn't even ask.
  EXPECT_FALSE(game.has("msg_box"));
  EXPECT_EQ(game.textOf("Item_Count"), "x1");
  tap("Btn_Egg_1");
  tap(kConfirm);
  game.wait(0.5);
  EXPECT_FALSE(game.has("iteminfo_each_page"));
  EXPECT_EQ(storedCount(30304), 0);

  const int fastFights = stored().at("fastfight");
  tap(byText("炎之圣石"));
  EXPECT_EQ(game.textOf("Btn_Use"), "立即使用");
  tap("Btn_Use");
  game.wait(0.5);
  EXPECT_TRUE(game.shows("你获得了 一次快战机会!"));
  EXPECT_EQ(stored().at("fastfight"), fastFights + 1);
  EXPECT_EQ(storedCount(30005), 1);
}

class ExchangeJourney : public ForgeJourney {
 protected:
  // Leaves the role with nothing but the listed items, then opens the pop-up of the named one.
  void open(const std::vector<std::pair<int, std::int64_t>>& items, const std::string& name) {
    keepOnlyItems(game, items);
    tapBagItem(game, name);
  }

  void tapPanel(int number) { tap(fmt::format("panel_{}", number)); }

  std::string countShown() const { return game.textOf(Selector("Item_Count").in("itemintro_new")); }
  // The middle panel counts the second item of the trade, such as the coal that wakes an egg.
  std::string centreCount() const {
    return game.textOf(Selector("Item_Count_zebtxwd").in("panel_5"));
  }
  bool popUpOpen() const { return game.has("itemintro_new"); }

  void closePopUp() { tap(Selector("Btn_Back").in("itemintro_new")); }

  /// Confirms the box and lets the trade and the role's re-fetch come back.
  void confirmTrade() {
    tap(kConfirm);
    game.wait(0.6);
  }
};

TEST_F(ExchangeJourney, GemsTradeOneOrTenAndThePopUpClosesWhenTheyAreGone) {
  open({{30007, 11}}, "多彩灵石");
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("请先选择你要兑换的物品"));
  tapPanel(2);
  tap("Btn_X10");
  EXPECT_TRUE(game.shows("10个多彩灵石换取10个水之圣石?"));
  confirmTrade();
  EXPECT_TRUE(game.shows("兑换成功!!!"));
  EXPECT_EQ(storedCount(30004), 10);
  EXPECT_EQ(countShown(), "x1");

  // The selection outlasts a fight.
  awaitEndOfFight();
  tap("Btn_X10");
  // This refusal also shows that panel 2 is still chosen; without a choice the notice would ask
  // for one.
  EXPECT_TRUE(game.shows("多彩灵石不够，速去商城购买吧?"));
  tap(kCancel);
  tap("Btn_X1");
  confirmTrade();
  EXPECT_FALSE(popUpOpen());
  EXPECT_EQ(storedCount(30004), 11);
}

TEST_F(ExchangeJourney, SleepingEggsWakeWithCoalAndTheBoxesLeadOnward) {
  changeRole(game, R"({"petslots": 200})");
  // Waking an egg takes 10 coal, so 25 are too few for ten eggs. One egg leaves 25 - 10 = 15 coal
  // and 3 - 1 = 2 eggs.
  open({{30303, 3}, {30307, 25}}, "沉睡的宠物蛋");
  EXPECT_EQ(centreCount(), "x25");
  tap("Btn_X10");
  EXPECT_TRUE(game.shows("未烧尽的炭火不够啊,快去熔炼或者去分解宠物获取一番吧?"));
  EXPECT_EQ(game.textOf(kConfirm), "去分解");
  tap(kCancel);
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("用10个未烧尽的炭火唤醒沉睡的宠物蛋?"));
  confirmTrade();
  EXPECT_TRUE(game.shows("唤醒成功!!!"));
  EXPECT_EQ(countShown(), "x2");
  EXPECT_EQ(centreCount(), "x15");
  // Either kind of egg may come out, so the two counts are added up.
  EXPECT_EQ(storedCount(30304) + storedCount(30305), 1);
  awaitEndOfFight();
  EXPECT_EQ(countShown(), "x2");

  changeRole(game, R"({"level": 7, "reincarnation": 0})");
  open({{30303, 1}, {30307, 5}}, "沉睡的宠物蛋");
  tap("Btn_X1");
  // The box offers two ways to more coal. This one leads to smelting, which needs level 8, and the
  // confirm button to the pet workshop, which needs level 30; level 7 is refused by both, but only
  // the second closes the pop-up.
  tap(Selector("Hide_Button").in("msg_box"));
  EXPECT_TRUE(game.shows("等级太低,8级后才能熔炼装备"));
  EXPECT_TRUE(popUpOpen());
  tap("Btn_X1");
  tap(kConfirm);
  EXPECT_FALSE(popUpOpen());
  EXPECT_TRUE(game.shows("等级太低,30级以后才能进入宠物工坊!"));
}

TEST_F(ExchangeJourney, StatuesFlagsAndChestsCheckBothHalvesOfTheirTrade) {
  open({{30211, 9}}, "失落的雕像");
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("10个失落的雕像才能兑换【玛蕾菲雅】!"));
  EXPECT_FALSE(game.shows("活动开启中"));
  tap(kConfirm);
  EXPECT_TRUE(popUpOpen());
  closePopUp();
  changeRole(game, R"({"petslots": 200})");
  open({{30211, 10}}, "失落的雕像");
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("你是否确认花费【失落的雕像】x10 来兑换 【玛蕾菲雅】x1 ?"));
  confirmTrade();
  game.wait(2);
  EXPECT_EQ(game.textOf("Pet_Name_zebtxwd"), "玛蕾菲雅");
  EXPECT_FALSE(popUpOpen());
  tap("Btn_Result_Back");

  open({{30315, 3}}, "红旗");
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("五角星不够啊,快去商城购买一番吧?"));
  tap(kCancel);
  closePopUp();
  open({{30315, 3}, {30316, 1}}, "红旗");
  awaitEndOfFight();
  tap("Btn_X1");
  confirmTrade();
  EXPECT_TRUE(game.shows("合成成功!!!"));
  EXPECT_EQ(countShown(), "x2");
  EXPECT_EQ(centreCount(), "x0");
  closePopUp();

  open({{30324, 3}}, "银钥匙");
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("银宝箱不足"));
  EXPECT_FALSE(game.has("msg_box"));
  closePopUp();
  open({{30324, 3}, {30323, 1}}, "银钥匙");
  tap("Btn_X1");
  // With key and chest both there, the trade runs without a question, so there is no box to
  // confirm.
  game.wait(0.6);
  EXPECT_TRUE(game.shows("兑换成功!!!"));
  EXPECT_EQ(storedCount(30323), 0);
  EXPECT_EQ(countShown(), "x2");
}

TEST_F(ExchangeJourney, EventItemsTradeByTheirTablesAndExpiredOnesSell) {
  open({{30265, 4}}, "月饼");
  tapPanel(2);
  tap("Btn_X1");
  EXPECT_FALSE(game.has("msg_box"));
  closePopUp();

  open({{30313, 2}}, "活动积分");
  tapPanel(2);
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("活动积分不够,过期活动物品可兑换活动积分,速去兑换吧！"));
  tap(kConfirm);
  // The two points don't reach for panel 2 but just pay for panel 1, and with none left the pop-up
  // closes.
  tapPanel(1);
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("你是否确认花费 活动积分 x2用于兑换 强化灵石 x1?"));
  confirmTrade();
  EXPECT_FALSE(popUpOpen());
  EXPECT_EQ(storedCount(30001), 1);

  open({{30314, 10}}, "鲁比碎片");
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("您的鲁比碎片不足!"));
  closePopUp();

  game.server().patchRole(kVeteran, R"({"expiredItem": "30205;30315"})");
  open({{30315, 45}}, "红旗");
  EXPECT_EQ(game.textOf("Btn_X1"), "全部出售");
  tap("Btn_X1");
  // 20 flags make one point and only full twenties are sold: 45 gives 2 points for 40 flags and
  // leaves 5, too few for another sale.
  EXPECT_TRUE(game.shows("你是否确认出售【红旗】x40 来兑换 【活动积分】x2 ?"));
  // The fight ends while the box is open, and the sale must still be the one it asked about.
  awaitEndOfFight();
  confirmTrade();
  EXPECT_TRUE(game.shows("出售成功!!!"));
  EXPECT_EQ(countShown(), "x5");
  EXPECT_EQ(storedCount(30313), 2);
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("20个红旗才能兑换积分！"));
}

TEST_F(ExchangeJourney, PermitPiecesBuyThePermitsThatTheServerLists) {
  open({{30302, 150}}, "骑证碎片");
  game.wait(0.3);
  ASSERT_TRUE(game.has("panel_1"));
  // The server decides which permits are listed, so the name is read from the panel and used in
  // the later checks.
  const std::string permit = game.textOf(Selector("Equipment_Level_zebtxwd").in("panel_1"));
  tapPanel(1);
  awaitEndOfFight();
  tap("Btn_X1");
  EXPECT_TRUE(game.shows("个骑证碎片换取1个" + permit + "?"));
  confirmTrade();
  EXPECT_TRUE(game.shows("你获得了 " + permit + " X 1!"));
  EXPECT_TRUE(popUpOpen());
  // The price comes from the server too, so only a drop below 150 is expected.
  EXPECT_LT(storedCount(30302), 150);
}

}  // namespace
}  // namespace vaxo
