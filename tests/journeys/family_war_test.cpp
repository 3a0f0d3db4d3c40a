/*
 * Plays what families do against each other and for their members: welfare maps, the warehouse,
 * manor challenges and the family fights. Roles are changed on the server, and showFamily then
 * lets the client's record grow old and opens the tab, which brings the change to the screen. Some
 * tests leave out that last step on purpose, so that the page still offers what the server now
 * refuses. Fights are reached by skipping the clock to their hour, after which the reports can be
 * opened.
 */
#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/neighbour.h"
#include "driver/roads.h"
#include "engine/core/clock.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

/// The veteran is a member of the first computer-run family, which holds the fire manor.
class FamilyWar : public VeteranJourney {
 protected:
  // Changes the server's record only. The open page keeps the old right until the next fetch,
  // which the demotion checks below rely on.
  void patch(const std::string& fields) { game.server().patchRole(kVeteran, fields); }
  void rankAs(const std::string& right) {
    // The level of 3 is also what gives a member three withdrawals from the warehouse.
    patch(R"({"features": {"family": {"right": ")" + right + R"(", "level": 3}}})");
  }

  /// Shows the family tab anew, which fetches the family once the record is old.
  void showFamily() {
    // Eleven seconds outlast the age up to which the tab reuses its record. Each call therefore
    // moves the game's clock on, which matters to a test that compares times.
    game.skipTime(11);
    game.tap(kHubTab);
    game.tap("Btn_Guild");
    game.waitFor("Panel_HaveFamily");
  }

  // The chooser must be open already. Its rows share one label name, so the first is tapped by its
  // position, and waiting for a match beforehand keeps front() off an empty list.
  void pickFirstPet() {
    game.waitFor(Selector("Pet_Name").in("Pet_List"));
    game.tapAt(game.findAll(Selector("Pet_Name").in("Pet_List")).front().rect.center());
    game.wait(0.3);
  }

  // A question may appear only after an answer from the server, hence the wait before the tap.
  void confirmBox() {
    game.waitFor("Btn_Confirm");
    game.tap("Btn_Confirm");
    game.wait(0.2);
  }
};

TEST_F(FamilyWar, IdlesOnAWelfareMapUntilItsRewardCanBeClaimed) {
  showFamily();
  game.tap("Btn_WelfareMap");
  game.waitFor("Panel_Map_01");
  EXPECT_EQ(game.textOf("Map_Name_01"), "家族牧场");
  EXPECT_EQ(game.textOf("Map_Name_03"), "家族猎场");
  for (const char* time : {"Map_Time_01", "Map_Time_02", "Map_Time_03"}) {
    EXPECT_EQ(game.textOf(time), "06:00:00") << time;
  }
  EXPECT_EQ(game.textOf("Btn_Map_02"), "前往挂图");
  EXPECT_FALSE(game.has("Map_Current_01"));

  game.tap("Btn_Map_01");
  game.waitForText("到达了[家族牧场]区域");
  EXPECT_EQ(app->player->map, 2102);
  EXPECT_TRUE(game.has("Map_Current_01"));
  EXPECT_FALSE(game.has("Btn_Map_01"));
  game.wait(2);
  // Two seconds after the arrival, 06:00:00 has become 05:59:58.
  EXPECT_EQ(game.textOf("Map_Time_01"), "05:59:58");

  // Six hours later the server has counted them, and the day's reward waits.
  game.skipTime(6 * 3600);
  game.wait(4);
  showFamily();
  game.tap("Btn_WelfareMap");
  // The button was gone while the role stood on this map. It comes back when the time is full, now
  // to claim the reward.
  game.waitFor("Btn_Map_01");
  EXPECT_EQ(game.textOf("Map_Time_01"), "已挂满时间");
  EXPECT_EQ(game.textOf("Btn_Map_01"), "领取奖励");
  const std::int64_t coins = app->player->scoin;
  game.tap("Btn_Map_01");
  game.waitForText("你获得了 小块肉 X 22!");
  EXPECT_FALSE(game.has("Btn_Map_01"));
  // The message may come before the new balance, so the balance is waited for and not read at
  // once.
  game.waitUntil([&] { return app->player->scoin > coins; });

  // Claimed is claimed, also after the next fetch.
  showFamily();
  game.tap("Btn_WelfareMap");
  game.waitFor("Panel_Map_01");
  EXPECT_EQ(game.textOf("Map_Time_01"), "已领取奖励");
  EXPECT_FALSE(game.has("Btn_Map_01"));
}

TEST_F(FamilyWar, KeepsFamiliesWithoutAManorOffTheWelfareMaps) {
  // Family 6 holds no manor, and the welfare maps are for the four that do.
  patch(R"({"fid": "6"})");
  showFamily();
  game.tap("Btn_WelfareMap");
  EXPECT_TRUE(game.has(byText("只有四大家族才能进入噢")));
  EXPECT_FALSE(game.has("Panel_Map_01"));
}

TEST_F(FamilyWar, TheLeaderStocksTheWarehouseAndAMemberTakesFromIt) {
  rankAs("kfamily_right_leader");
  showFamily();
  game.tap("Btn_Warehouse");
  game.waitFor("Goods_01");
  EXPECT_FALSE(game.has("Panel_HaveFamily"));
  EXPECT_EQ(game.textOf("Ware_Tip"), "您是8级家族，所有物品您都可7折购买哦!");
  EXPECT_EQ(game.textOf("Ware_Funds"), "X 12000");
  // 2100 is the price after the discount, 70 percent of 3000. The purchase takes just that from
  // the funds: 12000 - 2100 = 9900.
  EXPECT_EQ(game.textOf(Selector("Btn_Buy").in("Goods_01")), "2100");
  EXPECT_FALSE(game.has(Selector("Btn_Take").in("Goods_01")));
  EXPECT_TRUE(game.has(Selector("Goods_Discount").in("Goods_01")));

  game.tap(Selector("Btn_Buy").in("Goods_01"));
  game.waitForText(
      "你是否确认花费2100家族资金(7折)用来购买【小块肉】x50？\n(当前剩余家族资金12000)");
  confirmBox();
  game.waitForText("你为家族成功购买【小块肉】50个");
  // Stock is counted in lots. The 50 pieces bought show as 1 here, and a member who takes 50
  // brings it back to 0.
  EXPECT_EQ(game.textOf(Selector("Goods_Stock").in("Goods_01")), "家族库存1");
  EXPECT_EQ(game.textOf("Ware_Funds"), "X 9900");

  // Demoted meanwhile, the role is refused by the server although its page still offers the buy.
  rankAs("kfamily_right_member");
  game.tap(Selector("Btn_Buy").in("Goods_02"));
  confirmBox();
  game.waitForText("只有族长才能购买仓库商品");
  EXPECT_EQ(game.textOf(Selector("Goods_Stock").in("Goods_02")), "家族库存0");

  // Fetching the family again swaps the page over: a leader has Btn_Buy and no Btn_Take, a member
  // the reverse.
  showFamily();
  game.tap("Btn_Warehouse");
  game.waitFor(Selector("Btn_Take").in("Goods_01"));
  EXPECT_EQ(game.textOf("Ware_Tip"), "成员等级3级,还有3次领取机会");
  EXPECT_FALSE(game.has(Selector("Btn_Buy").in("Goods_01")));
  const std::int64_t meat = app->player->getProertyNumByQZID(30171);
  game.tap(Selector("Btn_Take").in("Goods_01"));
  game.waitForText("你是否确认领取小块肉?\n(当前还可领取3)");
  confirmBox();
  game.waitForText("成功领取[小块肉]50个");
  EXPECT_EQ(game.textOf(Selector("Goods_Stock").in("Goods_01")), "家族库存0");
  EXPECT_EQ(game.textOf("Ware_Tip"), "成员等级3级,还有2次领取机会");
  EXPECT_EQ(app->player->getProertyNumByQZID(30171), meat > 0 ? meat + 50 : 0);

  // Two withdrawals are left but the stock is 0, so this refusal comes from the stock alone.
  game.tap(Selector("Btn_Take").in("Goods_01"));
  confirmBox();
  game.waitForText("家族库存不足，请等待族长购买");
}

TEST_F(FamilyWar, TheLeaderChallengesForAManorWithALineUpAndTheGuardDefendsAnother) {
  patch(R"({"fid": "7"})");
  rankAs("kfamily_right_leader");
  showFamily();
  game.tap("Btn_Manor");
  game.waitFor("Manor_Row_04");
  EXPECT_EQ(game.textOf(Selector("Manor_Name").in("Manor_Row_01")), "风之庄园");
  EXPECT_EQ(game.textOf(Selector("Manor_Family").in("Manor_Row_01")), "暗月之牙");
  // The computer-run families have challenged the two weakest holders already.
  EXPECT_TRUE(game.has(Selector("Manor_Ready").in("Manor_Row_04")));
  // A manor can't be challenged twice; the row shows the mark in place of the button.
  EXPECT_FALSE(game.has(Selector("Btn_Challenge").in("Manor_Row_04")));
  game.tap(Selector("Manor_Family").in("Manor_Row_04"));
  EXPECT_EQ(game.textOf("Manor_Tip"), "该庄园已经被【猛犸远征队】家族发起挑战");
  EXPECT_TRUE(game.has("Manor_NoFight"));

  game.tap(Selector("Btn_Challenge").in("Manor_Row_01"));
  game.waitForText("你是否确认向 四大庄园之【风之庄园】->【暗月之牙】发起挑战？");
  confirmBox();
  game.waitForText("发起挑战成功,快去备战吧");
  EXPECT_TRUE(game.has(Selector("Manor_Ready").in("Manor_Row_01")));

  // Six slots for a family without a manor, and no guard.
  game.tap("Btn_Setting");
  game.waitFor("Panel_Pet_06");
  EXPECT_FALSE(game.has("Tip_Guard"));
  // A position belongs to a pet, so an empty slot refuses to have one set.
  game.tap(Selector("Btn_Position").in("Panel_Pet_03"));
  EXPECT_TRUE(game.has(byText("请先选择出战宠物")));
  game.tap(Selector("Btn_Pet").in("Panel_Pet_01"));
  pickFirstPet();
  // The slot reads 无宠物 until the choice has come back from the server, and only then can its
  // position be checked.
  game.waitUntil([&] { return game.textOf(Selector("Pet_Level").in("Panel_Pet_01")) != "无宠物"; });
  EXPECT_TRUE(game.has(Selector("Pet_Position").in("Panel_Pet_01")));
  game.tap("Btn_RolePosition");
  game.waitForText("你是否确认将自己战斗中的位置设为后排");
  confirmBox();
  game.wait(0.2);
  EXPECT_THAT(*game.get("Role_Position").image, testing::EndsWith("family/back.png"));
  game.tap("Btn_Back");
  game.wait(0.2);
  EXPECT_TRUE(game.has(Selector("Pet_Position").in("Manor_Pet_01")));

  // On Saturday at 17:00 the challengers fight, and the fought manors offer their reports.
  game.skipTime(5 * 86400 + 7 * 3600);
  // The game begins on a Monday at 10:00. Five days and seven hours, 457200 seconds, lead to
  // Saturday at 17:00.
  game.wait(4);
  showFamily();
  game.tap("Btn_Manor");
  game.waitFor(Selector("Btn_Report").in("Manor_Row_01"));
  EXPECT_FALSE(game.has("Manor_NoFight"));
  EXPECT_FALSE(game.has(Selector("Btn_Challenge").in("Manor_Row_02")));
  game.tap(Selector("Btn_Report").in("Manor_Row_01"));
  game.waitFor("Win_Name");
  const std::string winner = game.textOf("Win_Name");
  // The outcome of the fight isn't fixed, so either of the two contenders may have won.
  EXPECT_TRUE(winner == "暗月之牙" || winner == "椰林小筑") << winner;
  EXPECT_FALSE(game.findAll(Selector("Member_Name").in("Lost_List")).empty());
  game.tap(Selector("Btn_Back").in("family_battlereport"));
}

TEST_F(FamilyWar, TheGuardPetIsTheLeadersToSetForAManorHolder) {
  rankAs("kfamily_right_member");
  showFamily();
  game.tap("Btn_Manor");
  game.waitFor("Manor_Row_04");
  EXPECT_FALSE(game.has(Selector("Btn_Challenge").in("Manor_Row_01")));
  game.tap("Btn_Setting");
  game.waitFor("Panel_Pet_03");
  EXPECT_TRUE(game.has("Tip_Defender"));
  // A manor holder lines up three pets, and the fourth slot is for the guard. A member finds no
  // button there; a leader finds one in the fourth slot but none in the fifth.
  EXPECT_FALSE(game.has(Selector("Btn_Pet").in("Panel_Pet_04")));
  game.tap(Selector("Btn_Back").in("family_battle_setting"));

  rankAs("kfamily_right_leader");
  showFamily();
  game.tap("Btn_Manor");
  game.waitFor("Manor_Row_04");
  game.tap("Btn_Setting");
  game.waitFor("Panel_Pet_04");
  EXPECT_TRUE(game.has("Tip_Guard"));
  EXPECT_FALSE(game.has(Selector("Btn_Pet").in("Panel_Pet_05")));
  game.tap(Selector("Btn_Pet").in("Panel_Pet_04"));
  pickFirstPet();
  game.waitForText("1000级");
  EXPECT_TRUE(game.has(Selector("Btn_Rest").in("Panel_Pet_04")));
  game.tap(Selector("Btn_Back").in("family_battle_setting"));
  game.wait(0.2);
  EXPECT_TRUE(game.has(Selector("Pet_Guard").in("Manor_Pet_04")));

  // Demoted meanwhile, the role is refused by the server.
  rankAs("kfamily_right_member");
  // Opened without showFamily, so the client still takes the role for the leader and offers
  // Btn_Rest.
  game.tap("Btn_Setting");
  game.tap(Selector("Btn_Rest").in("Panel_Pet_04"));
  confirmBox();
  game.waitForText("只有族长才能设置家族守护兽");
}

TEST_F(FamilyWar, FollowsTheFamilyFightsFromTheirGroupsToTheirReports) {
  showFamily();
  game.tap("Btn_FamilyFight");
  game.waitFor(Selector("Group_Index").in("Pvp_Group_02"));
  EXPECT_EQ(game.textOf(Selector("Group_Index").in("Pvp_Group_01")), "1组");
  EXPECT_EQ(game.textOf(Selector("Family_Name_1").in("Pvp_Group_01")), "星火部落");
  EXPECT_TRUE(game.has(Selector("Family_Level_2").in("Pvp_Group_01")));
  EXPECT_FALSE(game.has(Selector("Btn_Report").in("Pvp_Group_01")));
  EXPECT_EQ(game.textOf("Pvp_Opponent"), "对战：新芽之家");
  // The contest starts at 17:00, seven hours after the game.
  const auto startsIn = [] { return 1772442000 - Clock::current().now(); };
  EXPECT_EQ(game.textOf("Pvp_Start"), "下一次比赛开始时间：" + timeFormatBySec(startsIn()));
  game.wait(1);
  EXPECT_EQ(game.textOf("Pvp_Start"), "下一次比赛开始时间：" + timeFormatBySec(startsIn()));

  game.tap("Btn_NextPage");
  // Two groups fill a page, so the second page begins with the third group.
  EXPECT_EQ(game.textOf(Selector("Group_Index").in("Pvp_Group_01")), "3组");
  game.tap("Btn_NextPage");
  EXPECT_TRUE(game.has(byText("已经是最后一页了")));
  game.tap("Btn_BeforePage");
  // The first tap goes back to page one, and this one finds nothing before it.
  game.tap("Btn_BeforePage");
  EXPECT_TRUE(game.has(byText("已经是第一页了")));

  // At 17:00 the first round is fought and the next one drawn.
  game.skipTime(7 * 3600);
  game.wait(4);
  showFamily();
  game.tap("Btn_FamilyFight");
  game.waitFor(Selector("Btn_Report").in("Pvp_Group_01"));
  EXPECT_TRUE(game.has(Selector("Mark_Win").in("Pvp_Group_01")));
  EXPECT_FALSE(game.has(Selector("Family_Level_1").in("Pvp_Group_01")));
  game.tap(Selector("Btn_Report").in("Pvp_Group_01"));
  game.waitFor("Win_Name");
  EXPECT_FALSE(game.textsOf(Selector("Member_Share").in("Win_List")).empty());
  game.tap(Selector("Btn_Back").in("family_battlereport"));
  game.wait(0.2);

  // The report is kept for the session.
  game.hold();
  // While answers are held back nothing new can arrive, so a report that opens here comes from
  // what the client kept.
  game.tap(Selector("Btn_Report").in("Pvp_Group_01"));
  EXPECT_TRUE(game.has("Win_Name"));
  game.release();
}

TEST_F(FamilyWar, MembersSeeWhatTheirLeaderDidOnAnotherClient) {
  patch(R"({"fid": "7"})");
  Neighbour leader(game, "椰林族长");
  // The right has to be in place before the two posts, which only a leader may make.
  game.server().patchRole(
      "椰林族长", R"({"fid": "7", "features": {"family": {"right": "kfamily_right_leader"}}})");
  leader.post("/familymanorchallenge", {{"fid", "2"}});
  leader.post("/familywarehousebuy", {{"tag", "4"}});

  showFamily();
  game.tap("Btn_Manor");
  game.waitFor(Selector("Manor_Ready").in("Manor_Row_01"));
  EXPECT_EQ(game.textOf("Manor_Fight"), "暗月之牙");
  // A member of a family without a manor does see this button and is refused on the tap, whereas a
  // manor holder's member has no button in the first row.
  game.tap(Selector("Btn_Challenge").in("Manor_Row_02"));
  EXPECT_TRUE(game.has(byText("只有族长才能发起挑战")));
  game.tap("Btn_Back");

  game.tap("Btn_Warehouse");
  game.waitFor(Selector("Btn_Take").in("Goods_04"));
  EXPECT_EQ(game.textOf(Selector("Goods_Stock").in("Goods_04")), "家族库存1");
}

}  // namespace
}  // namespace vaxo
