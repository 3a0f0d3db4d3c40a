#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

constexpr auto kVeteran = "逐风旅人";

/// The veteran is a member of the first computer-run family, which holds the fire manor.
class FamilyWar : public Journey {
 protected:
  FamilyWar() { enterGame(game); }

  void patch(const std::string& fields) { game.server().patchRole(kVeteran, fields); }
  void rankAs(const std::string& right) {
    patch(R"({"features": {"family": {"right": ")" + right + R"(", "level": 3}}})");
  }

  /// Shows the family tab anew, which fetches the family once the record is old.
  void showFamily() {
    game.skipTime(11);
    game.tap(kHubTab);
    game.tap("Btn_Guild");
    game.waitFor("Panel_HaveFamily");
  }

  void confirmBox() {
    game.waitFor("Btn_Confirm");
    game.tap("Btn_Confirm");
    game.wait(0.2);
  }

  Driver& game = start({.sample = "veteran"});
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
  EXPECT_EQ(game.textOf("Map_Time_01"), "05:59:58");

  // Six hours later the server has counted them, and the day's reward waits.
  game.skipTime(6 * 3600);
  game.wait(4);
  showFamily();
  game.tap("Btn_WelfareMap");
  game.waitFor("Btn_Map_01");
  EXPECT_EQ(game.textOf("Map_Time_01"), "已挂满时间");
  EXPECT_EQ(game.textOf("Btn_Map_01"), "领取奖励");
  const std::int64_t coins = app->player->scoin;
  game.tap("Btn_Map_01");
  game.waitForText("你获得了 小块肉 X 22!");
  EXPECT_FALSE(game.has("Btn_Map_01"));
  game.waitUntil([&] { return app->player->scoin > coins; });

  // Claimed is claimed, also after the next fetch.
  showFamily();
  game.tap("Btn_WelfareMap");
  game.waitFor("Panel_Map_01");
  EXPECT_EQ(game.textOf("Map_Time_01"), "已领取奖励");
  EXPECT_FALSE(game.has("Btn_Map_01"));
}

TEST_F(FamilyWar, KeepsFamiliesWithoutAManorOffTheWelfareMaps) {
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
  EXPECT_EQ(game.textOf(Selector("Btn_Buy").in("Goods_01")), "2100");
  EXPECT_FALSE(game.has(Selector("Btn_Take").in("Goods_01")));
  EXPECT_TRUE(game.has(Selector("Goods_Discount").in("Goods_01")));

  game.tap(Selector("Btn_Buy").in("Goods_01"));
  game.waitForText(
      "你是否确认花费2100家族资金(7折)用来购买【小块肉】x50？\n(当前剩余家族资金12000)");
  confirmBox();
  game.waitForText("你为家族成功购买【小块肉】50个");
  EXPECT_EQ(game.textOf(Selector("Goods_Stock").in("Goods_01")), "家族库存1");
  EXPECT_EQ(game.textOf("Ware_Funds"), "X 9900");

  // Demoted meanwhile, the role is refused by the server although its page still offers the buy.
  rankAs("kfamily_right_member");
  game.tap(Selector("Btn_Buy").in("Goods_02"));
  confirmBox();
  game.waitForText("只有族长才能购买仓库商品");
  EXPECT_EQ(game.textOf(Selector("Goods_Stock").in("Goods_02")), "家族库存0");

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

  game.tap(Selector("Btn_Take").in("Goods_01"));
  confirmBox();
  game.waitForText("家族库存不足，请等待族长购买");
}

}  // namespace
}  // namespace vaxo
