/*
 * Plays a role's life in a family by taps and typed text: founding or joining one, then its
 * mailbox, members, notice, donations, skills and rankings. A test sets the role's record with
 * changeRole, opens the family tab, which showTab does after emptying the FamilyState cache, and
 * compares what the screen says, sometimes also the player model. Questions are answered by
 * confirm. Refusals go through expectNotice, which waits until the notice is gone, so that many
 * can be checked in a row.
 */
#include "app/model/player.h"
#include "app/my_app.h"
#include "app/pages/family/family_state.h"
#include "driver/neighbour.h"
#include "driver/roads.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

class FamilyLife : public VeteranJourney {
 protected:
  FamilyLife() { app->hideMsgStr = true; }

  // The cache has to be emptied before the tab is tapped. A record that is still fresh would be
  // shown again, with the family and the right that the role had before the last changeRole.
  void showTab() {
    FamilyState::current().cleanCache();
    game.tap(kHubTab);
    game.tap("Btn_Guild");
    game.wait(0.3);
  }

  /// Taps and expects the notice, which is let fade so that it covers nothing.
  void expectNotice(const Selector& button, const std::string& notice) {
    game.tap(button);
    game.wait(0.1);
    EXPECT_TRUE(game.shows(notice)) << notice;
    // Tables may expect the same text twice running, as the join minimum does with "12a" and the
    // long number. A notice left over from the first would then pass for the second.
    game.waitUntil([&] { return !game.shows(notice); });
  }

  void confirm() {
    game.tap("Btn_Confirm");
    game.wait(0.3);
  }

  void leadFamilyOne() {
    changeRole(game, R"({"fid":"1","features":{"family":{"right":"kfamily_right_leader"}}})");
    showTab();
    game.waitFor("Panel_HaveFamily");
  }
};

TEST_F(FamilyLife, FoundingRefusesInOrderThenShowsTheNewFamily) {
  changeRole(game, R"({"fid":"","level":39,"reincarnation":0,"dcoin":1500})");
  showTab();
  // This tap leads from the tab to the founding form; the next one, on a button of the same name,
  // submits that form.
  game.tap("Btn_Create");
  expectNotice("Btn_Create", "创建家族要求等级达到40级");
  changeRole(game, R"({"level":40})");
  // Each row passes the check that stopped the row before it: no name, no code, a code of five
  // characters, six with a sign among them, and at last a valid code without a chosen fairy.
  const std::vector<std::tuple<std::string, std::string, std::string>> refusals{
      {"", "", "请先输入家族名字"},
      {"晨星", "", "家族保护码不能为空！"},
      {"晨星", "abc12", "家族保护码为6位数"},
      {"晨星", "abc12!", "家族保护码只能是数字或字母"},
      {"晨星", "abc123", "请先选择你的家族精灵！"},
  };
  for (const auto& [name, pin, notice] : refusals) {
    game.type("Input_Name", name);
    game.type("Input_Pin", pin);
    expectNotice("Btn_Create", notice);
  }
  game.tap("Btn_Dark");
  EXPECT_TRUE(game.shows("您已选择黑暗精灵，黑暗精灵能给你带来黑暗"));
  // The code abc123 still stands in its field from the last round. Seven characters are one too
  // many, while 晨星之家 passes below with four characters, which are 12 bytes in UTF-8, so the limit
  // of six doesn't count bytes.
  game.type("Input_Name", "一二三四五六七");
  expectNotice("Btn_Create", "家族名字最长6个字！");
  game.type("Input_Name", "官方晨星");
  expectNotice("Btn_Create", "家族名字包含敏感词汇！");

  game.type("Input_Name", "晨星之家");
  game.tap("Btn_Create");
  EXPECT_TRUE(game.shows("你是否确认花费1000钻石用来创建家族？"));
  confirm();
  game.waitFor("Panel_HaveFamily");
  EXPECT_EQ(game.textOf("Family_Name"), "晨星之家");
  // 1500 - 1000 = 500, so the refused attempts before it have cost nothing.
  EXPECT_EQ(app->player->dcoin, 500);
  EXPECT_THAT(*game.get("Btn_Fairy").image, testing::EndsWith("Family_Type_Dark.png"));
}

TEST_F(FamilyLife, ARoleBrowsesTheFamiliesAndIsTakenInByAComputerRunOne) {
  changeRole(game, R"({"fid":""})");
  showTab();
  game.tap("Btn_Join");
  game.waitFor("Family_Rank");
  expectNotice("Btn_Join", "你还没有选择加入家族");
  expectNotice("Btn_PrevPage", "已经是第一页了");
  game.tap("Btn_NextPage");
  EXPECT_EQ(game.textOf("Page_Num"), "2/2");
  game.tap(byText("8"));
  EXPECT_TRUE(game.shows("欢迎所有刚上岛的朋友。"));
  game.tap("Btn_Join");
  EXPECT_TRUE(game.shows("你是否确认加入【新芽之家】家族？"));
  confirm();
  EXPECT_TRUE(game.shows("申请消息已发出,请等待家族回复吧"));
  game.tap(Selector("Btn_Back").in("family_join_page"));
  // The application is only sent so far. The family takes the role in as time passes, and showTab
  // then fetches the record that names it.
  game.skipTime(11);
  showTab();
  game.waitFor("Panel_HaveFamily");
  EXPECT_EQ(game.textOf("Family_Name"), "新芽之家");
}

TEST_F(FamilyLife, AnApplicationReachesTheLeadersMailboxAndIsAccepted) {
  leadFamilyOne();
  // The applicant is a second client on the same server, with its fid emptied so that it belongs
  // to no family.
  Neighbour applicant(game, "求学者");
  game.server().patchRole("求学者", R"({"fid":""})");
  applicant.applyToFamily("1");

  game.tap(kHubTab);
  game.tap("Btn_Mail");
  game.wait(0.3);
  game.tap("Btn_Family");
  game.wait(0.3);
  EXPECT_TRUE(game.shows("求学者"));
  game.tap(Selector("Btn_Avenge").in("Mes_01"));
  game.wait(0.3);
  EXPECT_TRUE(game.shows("【求学者】成为你的家族一员啦"));
  game.tap(Selector("Btn_Back").in("mailbox_page"));

  game.tap("Btn_Guild");
  game.wait(0.3);
  game.tap("Btn_Members");
  game.waitFor("Member_Name");
  game.tap("Btn_NextPage");
  EXPECT_TRUE(game.has(byText("求学者")));
}

TEST_F(FamilyLife, TheLeaderPromotesDemotesAndExpelsAcrossPages) {
  leadFamilyOne();
  game.tap("Btn_Members");
  game.waitFor("Member_Name");
  EXPECT_EQ(game.textOf("Btn_Exit"), "转让家族");
  expectNotice("Btn_Promote", "请先选择一位家族成员");

  // Choosing a row relabels Btn_Promote by the member's rank: an elder can be demoted, an ordinary
  // member promoted. Expelling refuses an elder until the demotion.
  game.tap(byText("洛小满"));
  EXPECT_EQ(game.textOf("Btn_Promote"), "降职成员");
  expectNotice("Btn_Expel", "先降级为普通成员再T吧");
  game.tap("Btn_Promote");
  confirm();
  game.wait(0.3);
  EXPECT_TRUE(game.shows("洛小满成功降职为普通成员"));

  // The last page holds one member; expelling it leaves the page before it on show.
  game.tap("Btn_NextPage");
  EXPECT_EQ(game.textOf("Page_Num"), "2/2");
  const std::vector<ScreenNode> rows = game.findAll("Member_Name");
  // Has to be an ASSERT, because rows.back() on an empty list is undefined. The name is copied
  // out, as the row is gone by the time the message is checked.
  ASSERT_EQ(rows.size(), 5);
  const std::string last = *rows.back().text;
  game.tap(byText(last));
  EXPECT_EQ(game.textOf("Btn_Promote"), "升职长老");
  game.tap("Btn_Expel");
  expectNotice("Btn_Confirm", "请先输入“我要踢人”");
  game.type("Input_Text", "我要踢人");
  game.tap("Btn_Confirm");
  // The first Btn_Confirm hands in the typed phrase, and this one answers the question that
  // follows.
  confirm();
  game.wait(0.3);
  EXPECT_TRUE(game.shows(last + "被成功T掉"));
  EXPECT_EQ(game.findAll("Member_Name").size(), 4);
}

TEST_F(FamilyLife, TheLeaderWritesTheNoticeAndTheJoinMinimum) {
  leadFamilyOne();
  game.tap("Btn_FamilyNotice");
  game.type("Input_Text", std::string(31, 'a'));
  expectNotice("Btn_Confirm", "家族公告不能超过30字");
  // Markup in a notice is only text, wherever it is shown.
  const std::string notice = "<b>[#f00]今晚八点守庄园</b>";
  // With its markup the notice has 20 characters but 34 bytes in UTF-8, so it stays within the 30
  // allowed.
  game.type("Input_Text", notice);
  game.tap("Btn_Confirm");
  confirm();
  EXPECT_TRUE(game.shows("修改公告成功"));
  EXPECT_EQ(game.textOf("Notice_Text"), notice);
  game.tap(Selector("Btn_Back").in("family_notice_settingpage"));
  game.wait(0.3);
  EXPECT_EQ(game.textOf("Family_Notice"), notice);

  game.tap("Btn_Members");
  game.waitFor("Member_Name");
  // The second number is too long for 64 bits and is refused like a text with a letter. After each
  // refusal the field is back at 14000, the minimum in force, which is why typing 14000 below
  // counts as no change.
  for (const auto& [typed, notice] :
       {std::pair("12a", "只能输入数字"), std::pair("99999999999999999999999", "只能输入数字"),
        std::pair("-5", "最低战斗力要求不能小于0")}) {
    game.type("Input_Cval", typed);
    expectNotice("Btn_SetCval", notice);
    EXPECT_EQ(game.textOf("Input_Cval"), "14000");
  }
  game.type("Input_Cval", "14000");
  expectNotice("Btn_SetCval", "请设置新的战斗力限制");
  game.type("Input_Cval", "2500");
  game.tap("Btn_SetCval");
  confirm();
  EXPECT_TRUE(game.shows("最低战斗力设置为：2500"));
}

TEST_F(FamilyLife, AMemberDonatesAndRefreshesAndTheLeaderRaisesASkill) {
  changeRole(game, R"({"dcoin":2000})");
  showTab();
  game.tap("Btn_Guard");
  EXPECT_EQ(game.textOf("Donate_Tip"), "今天还可以贡献3次");
  for (int donation = 0; donation < 3; ++donation) {
    game.tap("Btn_Donate");
    confirm();
    game.wait(0.3);
  }
  EXPECT_TRUE(game.shows("恭喜你成功向家族贡献 100 钻石!"));
  EXPECT_EQ(game.textOf("Donate_Tip"), "你今日的贡献次数用完了哦");
  EXPECT_EQ(game.textOf("Btn_Donate"), "刷新贡献");
  game.tap("Btn_Donate");
  confirm();
  game.wait(0.3);
  EXPECT_TRUE(game.shows("你的家族贡献次数为3次!"));
  // Three donations of 100 and one refresh for 500 leave 1200 of the 2000.
  EXPECT_EQ(app->player->dcoin, 2000 - 300 - 500);
  game.tap(Selector("Btn_Back").in("family_guard_panel"));

  game.tap("Btn_FamilySkill");
  game.waitFor("Skill_Name");
  expectNotice(Selector("Btn_Upgrade").in("family_skill_listeach"), "族长才能升级技能哦！");
  game.tap(Selector("Btn_Back").in("family_skill_panel"));

  leadFamilyOne();
  game.tap("Btn_FamilySkill");
  game.waitFor("Skill_Name");
  game.tap(Selector("Btn_Upgrade").in("family_skill_listeach"));
  confirm();
  game.wait(0.3);
  EXPECT_TRUE(game.shows("成功升到5级!"));
}

TEST_F(FamilyLife, TheRankingsKeepEachTabsAnswerUnderItsOwnTab) {
  showTab();
  game.tap("Btn_FamilyRank");
  game.waitFor("Family_Rank");
  EXPECT_EQ(game.findAll("Family_Rank").size(), 8);
  // The own family is lit, and only that.
  ASSERT_EQ(game.findAll("Family_Light").size(), 1);
  EXPECT_NEAR(game.get("Family_Light").rect.center().y,
              game.findAll("Family_Rank").front().rect.center().y, 2);
  expectNotice("Btn_NextPage", "已经是第一页");
  expectNotice("Btn_BeforePage", "已经是最后一页了");

  // The arena tab waits for its answer while the wealth tab is chosen, which is dropped.
  game.hold();
  game.tap("Btn_100P_Rank");
  game.tap("Btn_VIP_Rank");
  EXPECT_FALSE(game.has("Family_Rank"));
  game.release();
  game.wait(0.3);
  // The answer let through belongs to the arena tab, so no row may appear while the wealth tab is
  // chosen.
  EXPECT_FALSE(game.has("Family_Rank"));
  game.tap("Btn_100P_Rank");
  EXPECT_EQ(game.textOf(Selector("Family_Value").in("family_list_eachpage")), "12/20");
  game.tap("Btn_VIP_Rank");
  game.waitFor("Family_Rank");
  EXPECT_EQ(game.findAll("Family_Value").back().text, "1500");
}

}  // namespace
}  // namespace vaxo
