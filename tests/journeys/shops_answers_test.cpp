// The shop and the lucky cards against a server that answers as each test says.

#include "app/model/player.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// How long the tests wait for a drawn card to be revealed; the pet's name and the buttons are
// checked only after it.
constexpr double kRevealSeconds = 1.5;
const std::string kTenCoins = R"("props": [{"GUID": "c", "QZID": 30201, "count": 10}])";

class ShopsAnswers : public ScriptedSession {
 protected:
  // Going by way of the main page leaves a tab that is already showing, so that it is really
  // opened again.
  void open(TabId tab) {
    app->game_logic->ShowPage(TabId::main_page);
    app->game_logic->ShowPage(tab);
    game.wait(0.1);
  }

  // Slots count from 1 and must be a single digit: 2 gives Panel_Item_02.
  void buy(int slot) { game.tap(Selector("Btn_Buy").in(fmt::format("Panel_Item_0{}", slot))); }
  void agree() {
    game.tap("Btn_Confirm");
    game.wait(0.2);
  }

  // A node without text adds an empty string, so positions in the list still match the nodes.
  std::vector<std::string> texts(const char* name) const {
    std::vector<std::string> all;
    for (const auto& node : game.findAll(name)) all.push_back(node.text.value_or(""));
    return all;
  }
  // "/shops" is a prefix that covers the list, buy and refresh requests. Reading them also clears
  // them, so a bare call starts a new count.
  std::vector<std::string> sent() { return asked({"/shops", "/excinv"}); }
};

TEST_F(ShopsAnswers, TheStallShowsTheFirstSixGoodsOnOfferHoweverOdd) {
  // Goods appear in the order sent: z, y, x, w, v, u. The invalid one and the bare number are
  // skipped, and t is the seventh, so it is left out. Goods with missing or unreadable fields keep
  // their slot, as one mystery item at price 0.
  peer.answer("/shopslist", R"({"next": 1, "goods": {
    "z": {"QZID": "30200", "MONEY": "stone", "TOTAL": 10000, "DISCOUNT": "3"},
    "gone": {"QZID": 30001, "MONEY": "stone", "TOTAL": 1, "InValid": true},
    "y": {"QZID": 30001, "COUNT": 2, "MONEY": "lucky", "TOTAL": 10001, "DISCOUNT": 3},
    "junk": 7,
    "x": {"QZID": 1, "COUNT": 3, "MONEY": "shells", "TOTAL": 15000, "DISCOUNT": 4},
    "w": {}, "v": {"QZID": [], "COUNT": "many", "MONEY": 5, "TOTAL": {}},
    "u": {"QZID": 30308, "TOTAL": 6}, "t": {"QZID": 30308, "TOTAL": 7}}})");
  enter();
  open(TabId::shop_page);
  EXPECT_THAT(texts("Item_Name"), ElementsAre("火种x1", "强化灵石x2", "神秘物品x3", "神秘物品x1",
                                              "神秘物品x1", "喇叭x1"));
  // Prices up to 10000 are written out; 10001 becomes 1.0万 and 15000 becomes 1.5万.
  EXPECT_THAT(texts("Btn_Buy"), ElementsAre("10000", "1.0万", "1.5万", "0", "0", "6"));
  EXPECT_THAT(game.findAll("Item_Discount"), SizeIs(2));

  // Opening the shop again must reuse the goods it has, hence a single list request.
  open(TabId::shop_page);
  EXPECT_THAT(sent(), ElementsAre("/shopslist new=1"));
}

TEST_F(ShopsAnswers, TheIconOfAnyGoodsTellsWhatTheyAre) {
  // These goods lie at the top level instead of under "goods", and an id may be a string or a
  // number.
  peer.answer("/shopslist", R"({"a": {"QZID": "30005"}, "b": {"QZID": 30205}, "c": {"QZID": 1}})");
  enter();
  open(TabId::shop_page);
  for (const auto& [panel, intro] :
       {std::pair{"Panel_Item_01", "炎之圣石,可以提供1次快速战斗机会"},
        {"Panel_Item_02", "鞭炮,元旦专享,可用来转盘抽奖\n获得:钻石购买"},
        {"Panel_Item_03", "这只是个神秘物品"}}) {
    game.tap(Selector("Item_Icon").in(panel));
    EXPECT_EQ(game.textOf("Item_Intro"), intro);
    game.tap(byText("确定"));
    EXPECT_FALSE(game.has("iteminfo_each_page"));
  }
}

TEST_F(ShopsAnswers, OnlyDiamondsAreCheckedBeforeBuyingAndAnEmptyStallLoadsAgain) {
  enter(R"("dcoin": 99)");
  open(TabId::shop_page);
  // No list has been scripted yet, so the request fails and the stall stays empty. That is why the
  // next opening asks again.
  EXPECT_TRUE(game.shows("服务器维护中"));
  peer.answer("/shopslist", R"({"a": {"QZID": 30200, "MONEY": "stone", "TOTAL": 5},
                                "b": {"QZID": 30001, "COUNT": 2, "MONEY": "diamond", "TOTAL": 100}})");
  open(TabId::shop_page);
  sent();

  // Goods b cost 100 diamonds and the role has 99, so no question opens. The role's stone coins
  // are not checked for goods a: the server is asked and refuses.
  buy(2);
  EXPECT_FALSE(game.has("msg_box"));
  peer.answer("/shopsbuy", R"({"error": "石币不足"})");
  buy(1);
  EXPECT_TRUE(game.has(byText("你确定花费 石币 x5\n来购买 火种 x1")));
  agree();
  EXPECT_TRUE(game.shows("石币不足"));

  peer.answer("/shopsbuy", R"("nonsense")");
  buy(1);
  agree();
  // Exactly the price is enough.
  become(R"("dcoin": 100)");
  peer.answer("/shopsbuy", R"([{"QZID": 30001, "COUNT": 2}])");
  // With the refetch lost, the message about what was bought has to come from the purchase's own
  // answer.
  peer.drop("/role");
  buy(2);
  agree();
  EXPECT_TRUE(game.has(byText("你获得了 强化灵石 x2")));
  EXPECT_THAT(callsOf("onPurchase"), ElementsAre(StartsWith(R"(["shop_30001",2)")));
  // The refused purchase left a on the stall, so it could be bought again. The list is asked for
  // only after b, the last of the goods, is sold.
  EXPECT_THAT(sent(), ElementsAre("/shopsbuy gid=a", "/shopsbuy gid=a", "/shopsbuy gid=b",
                                  "/shopslist new=1"));
}

TEST_F(ShopsAnswers, ARerollNeedsATurnAndDiamondsAndCountsOnlyWhenItWorked) {
  // There are turns left but 29 diamonds do not cover the 30 of a reroll, so no question opens.
  enter(R"("dcoin": 29, "drsmark": 2)");
  open(TabId::shop_page);
  game.tap("Btn_Refresh");
  EXPECT_FALSE(game.has("msg_box"));
  // VIP 1 plus 15 gifts makes 16, one past the sum at which there is nothing to offer, so a box
  // opens although the turns are used up.
  become(R"("dcoin": 99, "drsmark": 0, "vip": 1, "vipgift": 15)");
  game.tap("Btn_Refresh");
  EXPECT_TRUE(game.shows("你今日的商城刷新次数已用完"));
  game.tap("Btn_Cancel");

  become(R"("dcoin": 99, "drsmark": 2, "tasks": [{"GUID": "t", "QZID": 60007, "count": 1}])");
  // No answer is scripted for this reroll, so it fails; the next question must still say that 2
  // turns are left.
  game.tap("Btn_Refresh");
  agree();
  sent();
  // The answer's `cast` is taken off the model directly: 99 - 30 = 69, and the turns go from 2 to
  // 1. No /role request follows, and the unusable `goods` does not stop the count.
  peer.answer("/shopsrefresh", R"({"cast": 30, "goods": "none"})");
  game.tap("Btn_Refresh");
  EXPECT_TRUE(game.shows("你确定花费 30 钻石来刷新所有商品吗?今日还剩2次"));
  agree();
  EXPECT_EQ(app->player->drsmark, 1);
  EXPECT_EQ(game.textOf("Shop_Diamond"), "69");
  EXPECT_THAT(asked({"/shops", "/role"}), ElementsAre("/shopsrefresh"));
}

// `vipreward` is 1 from the day's start until the VIP reward is taken; a top-up gift of VIP level
// plus gifts of 15 is none to offer.
TEST_F(ShopsAnswers, AUsedUpRerollPointsToTheVipRewardWhileItIsUnclaimed) {
  enter();
  open(TabId::shop_page);
  for (const int vipreward : {0, 1, 2}) {
    SCOPED_TRACE(vipreward);
    become(fmt::format(R"("dcoin": 99, "drsmark": 0, "vip": 1, "vipgift": 14, "vipreward": {})",
                       vipreward));
    game.tap("Btn_Refresh");
    // VIP 1 plus 14 gifts is 15, so there is no gift to fall back on and nothing opens.
    if (vipreward == 0) {
      EXPECT_FALSE(game.has("msg_box"));
      continue;
    }
    EXPECT_EQ(game.textOf("Message_Sys"),
              "你今日的商城刷新次数已用完\n但还有VIP当日奖励未领\n是否前去领取?");
    // Agreeing leads to the VIP page and must not send a reroll, which the check after the loop
    // confirms.
    agree();
    EXPECT_TRUE(game.has("vip_page"));
    game.tap(Selector("Btn_Back").in("vip_page"));
    game.wait(0.2);
  }
  EXPECT_THAT(asked({"/shopsrefresh"}), IsEmpty());
}

TEST_F(ShopsAnswers, AgainRepeatsAVipDrawWhileChancesLastAndEveryAnswerLeavesAWayBack) {
  enter(kTenCoins + R"(, "vip": 15, "viplucky": 2)");
  open(TabId::lucky_page);
  game.tap("Btn_LuckCard_Mid");
  game.tap("Btn_PickVip");
  EXPECT_TRUE(game.shows("来吉币x5 来抽 1次 高级来吉卡吗?(今日还剩2次VIP抽一送一的机会)"));
  agree();
  EXPECT_TRUE(game.shows("服务器维护中"));

  // Four entries make two cards, as the 1/2 on the button shows; things that are no pets and bare
  // numbers are passed over.
  peer.answer("/excinv", R"([{"QZID": 30001}, {"QZID": "20125"}, 4, {"QZID": 29999}])");
  game.tap("Btn_PickVip");
  agree();
  game.wait(kRevealSeconds);
  game.tap(byText("下一张(1/2)"));
  EXPECT_EQ(game.textOf("Pet_Name_zebtxwd"), "玛蕾菲雅");

  // An answer without a single pet, as a list or as an object, must still end on a page that can
  // be left.
  for (const auto* petless : {R"([{"QZID": 20000}, {"QZID": 30000}])", R"({"what": 1})"}) {
    peer.answer("/excinv", petless);
    game.tap("Btn_Again");
    agree();
    game.wait(kRevealSeconds);
    EXPECT_FALSE(game.shows("玛蕾菲雅"));
    EXPECT_TRUE(game.has("Btn_Result_Back"));
  }
  // One draw failed, one gave cards and two gave no pets. All four name the same draw, so Again
  // repeats the VIP one.
  EXPECT_THAT(sent(), testing::AllOf(SizeIs(4), testing::Each("/excinv excid=LUCKY_MID_VIP")));

  // This role has coins but no `viplucky`, so the chances have run out and no question opens.
  become(kTenCoins + R"(, "vip": 15)");
  game.tap("Btn_Again");
  EXPECT_TRUE(game.shows("今日VIP抽卡机会已用完!!!"));
  EXPECT_FALSE(game.has("msg_box"));
}

TEST_F(ShopsAnswers, ADrawCountsEvenWhenItsDialogClosedBeforeTheAnswer) {
  // The values sit just under their limits: 2999 shows no reminder yet, and 499 diamonds do not
  // buy the pack of coins.
  enter(kTenCoins + R"(, "testState": 1, "drawTimes": 25, "lukval": 2999, "dcoin": 499)");
  open(TabId::lucky_page);
  EXPECT_FALSE(game.has("Lucky_Reminder"));
  game.tap("Btn_BuyCoin_10");
  EXPECT_FALSE(game.has("msg_box"));

  peer.answer("/excinv", R"([{"QZID": 20001}])");
  peer.answer("/role", role(R"("lukval": 3000)"));
  game.tap("Btn_LuckCard_Low");
  // The role's 25 draws are shown as 20, the most that the counter goes to.
  EXPECT_EQ(game.textOf("Draw_Count"), "20/20");
  game.tap("Btn_PickTen");
  // Answers are held back from here, so the dialog is closed while the draw is still on its way.
  game.hold();
  agree();
  game.tap(Selector("Btn_Back").in("lucky_pick_page"));
  game.wait(0.2);
  game.release();
  game.wait(0.2);
  EXPECT_THAT(callsOf("onPurchase"), ElementsAre(StartsWith(R"(["LUCKY_LOW_10",1)")));
  // The reminder comes from the refetched role with 3000, so the late answer was still acted on.
  EXPECT_TRUE(game.has("Lucky_Reminder"));
}

TEST_F(ShopsAnswers, TheSpecialPetsRevealOffersOnlyTheWayBack) {
  enter();
  routes::revealSpecialPet();
  EXPECT_FALSE(game.shows("玛蕾菲雅"));
  game.wait(kRevealSeconds);
  EXPECT_EQ(game.textOf("Pet_Name_zebtxwd"), "玛蕾菲雅");
  EXPECT_FALSE(game.has("Btn_Again") || game.has("Btn_Next") || game.has("Btn_PickOne"));
  EXPECT_EQ(game.get("Btn_Result_Back").rect.center().x, 320);
  game.tap("Btn_Result_Back");
  EXPECT_FALSE(game.has("lucky_pick_page"));
  // The reveal is only a show: it asks the server for no draw.
  EXPECT_THAT(sent(), IsEmpty());
}

}  // namespace
}  // namespace vaxo
