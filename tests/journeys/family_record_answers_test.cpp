// The family shop, the family notice and the family skills against a server that answers as each
// test says.

#include <fmt/core.h>

#include "app/pages/family/family_state.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

const Selector kShopClose = Selector("Btn_Back").in("popularity_lucky_page");

/// Six goods for family member points, the first for ten of them; no word of the family.
constexpr auto kFamilyGoods = R"({"goods": [
  {"key": "F1", "input": {"QZID": 30210, "COUNT": 10}, "output": {"QZID": 30200, "COUNT": 1}},
  {"key": "F2", "input": {"QZID": 30210, "COUNT": 20}, "output": {"QZID": 30200, "COUNT": 2}},
  {"key": "F3", "input": {"QZID": 30210, "COUNT": 30}, "output": {"QZID": 30200, "COUNT": 3}},
  {"key": "F4", "input": {"QZID": 30210, "COUNT": 40}, "output": {"QZID": 30200, "COUNT": 4}},
  {"key": "F5", "input": {"QZID": 30210, "COUNT": 50}, "output": {"QZID": 30200, "COUNT": 5}},
  {"key": "F6", "input": {"QZID": 30210, "COUNT": 60}, "output": {"QZID": 30200, "COUNT": 6}}]})";

constexpr auto kQuestion = "你确定花费 10 族员积分 来购买 火种x1 吗?";

class FamilyRecordAnswers : public ScriptedSession {
 protected:
  /// Shows the family tab, which fetches its record anew and finds these fields in it.
  void showFamily(const std::string& record) {
    peer.answer("/familyinfo", record);
    FamilyState::current().cleanCache();
    app->game_logic->ShowPage(TabId::main_page);
    app->game_logic->ShowPage(TabId::Family_Main_Page);
    game.wait(0.2);
  }

  void settle(const Selector& target) {
    game.tap(target);
    game.wait(0.2);
  }

  int offeredCells() const {
    int shown = 0;
    for (int i = 1; i <= 6; ++i) shown += game.has(fmt::format("Panel_Goods_{}", i)) ? 1 : 0;
    return shown;
  }

  /// The text of the box that tapping the target opens, which is then closed; empty without one.
  std::string boxOf(const Selector& target) {
    game.tap(target);
    if (!game.has("msg_box")) return "";
    const std::string text = game.textOf(Selector("Message_Sys").in("msg_box"));
    settle(Selector(game.has(Selector("Btn_Cancel").in("msg_box")) ? "Btn_Cancel" : "Btn_Confirm")
               .in("msg_box"));
    return text;
  }
};

TEST_F(FamilyRecordAnswers, TheFamilyShopOffersAndCountsByTheFamilyPagesRecord) {
  peer.answer("/shoptypelist", kFamilyGoods);
  peer.answer("/excinv", R"([{"QZID": 30200, "COUNT": 1}])");
  enter(R"("props": [{"GUID": "p", "QZID": 30210, "count": 100}])");

  // Before the family pages have fetched a record, nothing limits the shop.
  routes::openFamilyShop();
  game.wait(0.2);
  EXPECT_EQ(offeredCells(), 6);
  EXPECT_EQ(boxOf("Btn_Buy_1"), kQuestion);
  settle(kShopClose);

  const struct {
    const char* record;
    int cells;
    std::string question;
    std::string help;
  } cases[] = {
      {R"({"fid": "9", "familylv": 8, "memberlv": 2, "shopbuy": 0})", 2, "",
       "（家族等级：8，可购买种类：6种）\n您的族员等级越高，能购买的次数就越多！\n"
       "（族员等级：2，可购买次数：2次）"},
      {R"({"fid": "9", "familylv": 2, "memberlv": 4, "shopbuy": "2"})", 4,
       std::string(kQuestion) + "\n(今日剩余购买次数：2次)", "（家族等级：2，可购买种类：2种）"},
      {R"({"fid": "9", "memberlv": 9})", 6, kQuestion, "（族员等级：9，可购买次数：9次）"},
      {R"({"fid": "9", "memberlv": 0})", 1, kQuestion,
       "（家族等级：1，可购买种类：1种）\n您的族员等级越高，能购买的次数就越多！\n"
       "（族员等级：1，可购买次数：1次）"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.record);
    showFamily(each.record);
    settle("Btn_FamilyShop");
    EXPECT_EQ(offeredCells(), each.cells);
    EXPECT_EQ(boxOf("Btn_Buy_1"), each.question);
    if (each.question.empty()) {
      EXPECT_TRUE(game.shows("你今日的家族商城购买次数不足"));
    }
    EXPECT_THAT(boxOf("Btn_Q"), testing::HasSubstr(each.help));
    settle(kShopClose);
  }

  // A purchase leaves the purchases left as the record has them.
  showFamily(cases[1].record);
  settle("Btn_FamilyShop");
  game.tap("Btn_Buy_1");
  settle(Selector("Btn_Confirm").in("msg_box"));
  game.waitForText("你获得了 火种x1", 1);
  EXPECT_EQ(boxOf("Btn_Buy_1"), cases[1].question);
}

TEST_F(FamilyRecordAnswers, TheNoticeTellsAMissingNoticeFromAnEmptyOne) {
  enter();
  const struct {
    const char* record;
    const char* header;
    const char* notice;
  } cases[] = {
      {R"({"fid": "9"})", "暂无公告", "你的家族公告"},
      {R"({"fid": "9", "anno": ""})", "暂无公告", "暂无公告"},
      {R"({"fid": "9", "anno": "周末一起打庄园"})", "周末一起打庄园", "周末一起打庄园"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.record);
    showFamily(each.record);
    EXPECT_EQ(game.textOf("Family_Notice"), each.header);
    settle("Btn_FamilyNotice");
    EXPECT_EQ(game.textOf(Selector("Notice_Text").in("family_notice_settingpage")), each.notice);
    settle(Selector("Btn_Back").in("family_notice_settingpage"));
  }
}

TEST_F(FamilyRecordAnswers, ASkillThatTheListLeavesOutKeepsWhatItShowed) {
  enter();
  showFamily(R"({"fid": "9", "memberlv": 3})");
  peer.answer("/familyskilllist", R"([{"skill": 1, "lv": 3, "next": 300, "cur": 6, "my": 6},
                                      {"skill": 2, "lv": 2, "next": 200, "cur": 4, "my": 4}])");
  settle("Btn_FamilySkill");
  ASSERT_TRUE(game.shows("战斗获得的石币提升4%"));

  // Opened again once the rows are old, the panel fetches them; the answer names one skill.
  peer.answer("/familyskilllist", R"([{"skill": 1, "lv": 4, "next": 400, "cur": 8, "my": 8}])");
  game.wait(5);
  settle(Selector("Btn_Back").in("family_skill_panel"));
  settle("Btn_FamilySkill");
  EXPECT_TRUE(game.shows("战斗获得的经验提升8%"));
  EXPECT_TRUE(game.shows("战斗获得的石币提升4%"));
  EXPECT_TRUE(game.has(byText("2级")));
  EXPECT_FALSE(game.has(byText("未知级")));
}

}  // namespace
}  // namespace vaxo
