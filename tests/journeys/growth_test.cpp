#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

const std::string kRole = "逐风旅人";
const Selector kBoxConfirm = Selector("Btn_Confirm").in("msg_box");
const Selector kNameConfirm = Selector("Btn_Confirm").in("changename_page");

class GrowthJourney : public Journey {
 protected:
  void SetUp() override {
    game = &start({.sample = "veteran"});
    enterGame(*game);
  }

  /// Changes the role on the server, and has the client fetch it as it does after a fight.
  void change(const std::string& patch) {
    game->server().patchRole(kRole, patch);
    app->game_logic->refreshRoleData();
    settle();
  }
  void settle() { game->wait(0.2); }
  void tap(const Selector& target) {
    game->tap(target);
    settle();
  }
  void awaitEndOfFight() {
    const auto before = app->player;
    game->waitUntil([&] { return app->player != before; }, 120);
    settle();
  }
  std::string text(const std::string& name) const { return game->textOf(name); }

  void openResetPage() {
    game->tap(kEquipmentTab);
    tap("resetPlayerInfo");
    ASSERT_TRUE(game->has("reset_page"));
  }

  /// Types a name into the rename dialog and confirms it and the price.
  void submitName(const std::string& name) {
    game->type("Input_Name", name);
    tap(kNameConfirm);
    tap(kBoxConfirm);
  }

  Driver* game = nullptr;
};

TEST_F(GrowthJourney, TheElementAndTheTalentPointsAreResetForRisingPrices) {
  change(R"({"npreset": 3, "attrreset": 4, "dcoin": 50000})");
  openResetPage();
  EXPECT_EQ(text("Label_NpReset"), "3次");
  EXPECT_EQ(text("Label_NpPrice"), "x8000");
  EXPECT_EQ(text("Label_AttrPrice"), "x5000");
  EXPECT_EQ(text("Label_Vit"), "150");
  EXPECT_FALSE(game->has("Btn_npof"));
  EXPECT_TRUE(game->has("Btn_npoe") && game->has("Btn_npoo") && game->has("Btn_npow"));

  tap("Btn_npoo");
  EXPECT_TRUE(game->shows("你确定花费 钻石x8000 重置角色的属性吗?\n(火属性精灵->水属性精灵)"));
  EXPECT_TRUE(game->shows("(剩余钻石:50000)"));
  tap(kBoxConfirm);
  game->waitForText("你已经切换为水属性精灵");
  settle();
  EXPECT_EQ(app->player->npoo, 10);
  EXPECT_EQ(app->player->dcoin, 42000);
  EXPECT_EQ(text("Label_NpPrice"), "x10000");
  EXPECT_FALSE(game->has("Btn_npoo"));
  EXPECT_TRUE(game->has("Btn_npof"));

  // A fight ends while the dialog is open; the server's count of points is the one given back.
  game->server().patchRole(kRole, R"({"basevit": 200})");
  awaitEndOfFight();
  EXPECT_TRUE(game->has("reset_page"));

  const int freePoints = app->player->skillpoints;
  tap("Btn_ResetAttr");
  EXPECT_TRUE(game->shows("你确定花费 钻石x5000 重置角色的天赋点吗?"));
  tap(kBoxConfirm);
  game->waitForText("重置天赋点成功!!!");
  settle();
  EXPECT_EQ(app->player->skillpoints, freePoints + 200 + 300 + 100 + 150);
  EXPECT_EQ(text("Label_Vit"), "0");
  EXPECT_EQ(text("Label_AttrReset"), "5次");

  tap("Btn_ResetAttr");
  EXPECT_TRUE(game->shows("你还没加点哦~"));
  EXPECT_FALSE(game->has("msg_box"));
}

TEST_F(GrowthJourney, AResetThatTheServerRefusesChangesNothing) {
  change(R"({"dcoin": 1999})");
  openResetPage();
  tap("Btn_npoe");
  tap(kBoxConfirm);
  game->waitForText("钻石不足");
  EXPECT_EQ(app->player->npof, 10);
  EXPECT_EQ(text("Label_NpPrice"), "x2000");
}

TEST_F(GrowthJourney, TheRoleIsRenamedOnceItsNameIsFit) {
  openResetPage();
  tap("Btn_Rename");
  EXPECT_EQ(text("Label_Title"), "更改昵称");
  EXPECT_EQ(text("Label_OldName"), kRole);
  EXPECT_EQ(text("Label_Currency"), "x5W");

  const std::pair<std::string, std::string> refusals[] = {
      {"", "角色名不能空,请重新输入"},
      {"一二三四五六七", "角色名字长度为 1~6"},
      {"阿 三", "角色名字不能包含空格"},
      {"官方阿三", "角色名字包含敏感词汇"},
  };
  for (const auto& [name, notice] : refusals) {
    submitName(name);
    EXPECT_TRUE(game->shows(notice)) << name;
    EXPECT_TRUE(game->has("changename_page")) << name;
  }

  // The dialog closes at once; the server's refusal comes after it.
  game->server().patchRole(kRole, R"({"dcoin": 999})");
  submitName("阿三");
  EXPECT_FALSE(game->has("changename_page"));
  game->waitForText("修改昵称失败");
  EXPECT_EQ(app->player->name, kRole);

  game->server().patchRole(kRole, R"({"dcoin": 1000})");
  tap("Btn_Rename");
  submitName("阿三");
  game->waitForText("恭喜你昵称修改成功");
  EXPECT_EQ(app->player->name, "阿三");
  EXPECT_EQ(text("Label_Name"), "阿三");
  awaitEndOfFight();
  EXPECT_EQ(app->player->name, "阿三");
  EXPECT_EQ(app->player->dcoin, 0);
}

TEST_F(GrowthJourney, APetIsRenamedForStoneCoins) {
  change(R"({"scoin": 9999})");
  game->tap(kPetTab);
  tap(byText("玛蕾菲雅"));
  tap("Btn_Rename");
  EXPECT_EQ(text("Label_Title"), "宠物改名");
  EXPECT_EQ(text("Label_OldName"), "玛蕾菲雅");
  EXPECT_EQ(text("Label_Currency"), "x9999");

  submitName("小白");
  EXPECT_TRUE(game->shows("你的石币不足以进行宠物改名,快去商城购买吧!"));
  tap(kBoxConfirm);
  EXPECT_EQ(app->game_logic->getLastPage(), TabId::shop_page);
  EXPECT_FALSE(game->has("changename_page"));
  EXPECT_FALSE(game->has("pet_info_detail"));

  change(R"({"scoin": 30000})");
  game->tap(kPetTab);
  tap(byText("玛蕾菲雅"));
  tap("Btn_Rename");
  submitName("小 白");
  EXPECT_TRUE(game->shows("宠物名字不能包含空格"));

  // Another request is under way: the dialog says so, and sends nothing.
  game->hold();
  app->player->buyMagas({});
  submitName("小白");
  EXPECT_TRUE(game->shows("正在连接网络请稍候..."));
  EXPECT_FALSE(game->has("changename_page"));
  game->release();
  settle();

  tap("Btn_Rename");
  submitName("小白");
  game->waitForText("恭喜你昵称修改成功");
  settle();
  EXPECT_TRUE(game->has(byText("小白").in("pet_info_detail")));
  EXPECT_EQ(app->player->scoin, 30000 - 10000);
}

}  // namespace
}  // namespace vaxo
