/*
 * Drives the skill tab and a pet's skill editor through the running game and checks the texts on
 * screen against the role's model. The pet journeys call enter() and then openRabbit(), which
 * leaves a single rabbit whose level and talents decide what it may learn. Skills are picked on
 * one page, ordered on the page before it and then saved. The model is read after the success
 * message and a settle, so that the saved order has arrived.
 */
#include "journeys/pet_pen_journey.h"

namespace vaxo {
namespace {

constexpr int kSkillTab = 1360;
constexpr int kStrike = 50001;
constexpr int kRockfall = 50005;
constexpr int kBreakArmour = 50006;
constexpr int kRockArmour = 50008;

class SkillsJourney : public PetPenJourney {
 protected:
  /// A rabbit of the given level and growth, alone in the pen, with its detail page open.
  void openRabbit(int level, int talent) {
    // The four talents share one value. The fragment starts with a comma because addPet() splices
    // it in right behind the level.
    stockPen({{"兔", kRabbit, level,
               fmt::format(R"(, "talent": {{"hp": {0}, "att": {0}, "def": {0}, "dex": {0}}})",
                           talent)}});
    openPet("兔");
  }

  std::vector<int> petSkills() const { return pet("兔").getSkills(app->player->skills); }
  int tier(int skill) const { return app->player->skills.find(skill)->level; }
};

TEST_F(SkillsJourney, TheTabPagesThroughEverySkillAndRaisesOne) {
  enter();
  tapAndSettle(kSkillTab);
  EXPECT_TRUE(game->has(byText("猛击")));
  tapAndSettle("Btn_Prev");
  EXPECT_TRUE(game->shows("已是第一页技能"));
  // Two pages hold the skills: the first step forward leaves Strike's page, the second finds no
  // page after it.
  tapAndSettle("Btn_Next");
  EXPECT_FALSE(game->has(byText("猛击")));
  tapAndSettle("Btn_Next");
  EXPECT_TRUE(game->shows("已是最后一页技能"));
  tapAndSettle("Btn_Prev");

  // Strike is at tier 1, and its odd id doubles the table's 2 and 1.
  ASSERT_EQ(tier(kStrike), 1);
  game->tap(Selector("Btn_Skill_Icon").in("Cell_1"));
  settle();
  EXPECT_EQ(game->textOf("Skill_Tier"), "1 阶");
  EXPECT_EQ(game->textOf("Cost_Low_Count"), "x4");
  EXPECT_EQ(game->textOf("Cost_High_Count"), "x2");
  EXPECT_EQ(game->textOf("Skill_Effect"), "全力一击，对一个敌人造成130%的伤害。");
  EXPECT_EQ(game->textOf("Skill_Next"), "下一阶：受到伤害138");

  // The tier panel stays open across a role fetch, and raising the skill has to work from there
  // without opening it again.
  awaitEndOfFight();
  tapAndSettle("Btn_LevelUp");
  EXPECT_TRUE(game->shows("是否消耗4个地之圣石和2个水之圣石升级 [猛击] 技能"));
  tapAndSettle("Btn_Confirm");
  game->waitForText("[猛击] 技能成功升到2级！");
  settle();
  EXPECT_EQ(game->textOf("Skill_Tier"), "2 阶");
  // The doubling for the odd id applies here too, so the table's count at this tier is 6.
  EXPECT_EQ(game->textOf("Cost_Low_Count"), "x12");
  tapAndSettle("Btn_Back");
  EXPECT_EQ(game->textOf(Selector("Skill_Tier").in("Cell_1")), "2 阶");
  EXPECT_EQ(tier(kStrike), 2);
}

TEST_F(SkillsJourney, APetTakesOneSkillForEveryTenLevelsWithinItsGrowth) {
  enter();
  // Four talents of grade A make a growth value of 4000: enough for all but the last skill.
  openRabbit(30, 75);
  tapAndSettle("Btn_Skill");
  for (const int slot : {1, 2, 3}) {
    EXPECT_EQ(game->textOf(fmt::format("Slot_LockText_{}", slot)), "暂未学习任何技能");
  }
  tapAndSettle("Btn_Change");
  EXPECT_EQ(game->textOf("Tip_Level"), "当前你的宠物等级为30级，可选择三个技能出战");
  EXPECT_EQ(game->textOf("Tip_Grade"), "宠物总评价[A]，已领悟4个技能");
  tapAndSettle(byText("地动山摇"));
  EXPECT_TRUE(game->shows("宠物成长太低，不能学习此技能"));
  for (const char* skill : {"破甲", "猛击", "落石", "岩石护甲"}) tapAndSettle(byText(skill));
  EXPECT_TRUE(game->shows("你已选好3个技能!!!"));
  // The fourth pick was refused, so the order stands at Break Armour, Strike, Rockfall. Tapping
  // Strike again drops it, Rockfall moves up to second, and Rock Armour takes the third place.
  tapAndSettle(byText("猛击"));
  tapAndSettle(byText("岩石护甲"));
  tapAndSettle("Btn_Choose");
  EXPECT_EQ(game->textOf("Slot_Name_1"), "破甲");
  EXPECT_EQ(game->textOf("Slot_Name_3"), "岩石护甲");
  tapAndSettle("Slot_Up_1");
  EXPECT_TRUE(game->shows("已经是第一个技能"));
  tapAndSettle("Slot_Up_2");
  EXPECT_EQ(game->textOf("Slot_Name_1"), "落石");

  // The rearranged order is not saved yet and must outlive a role fetch.
  awaitEndOfFight();
  tapAndSettle("Btn_SaveSkills");
  game->waitForText("恭喜你成功重置技能！");
  settle();
  EXPECT_EQ(petSkills(), (std::vector<int>{kRockfall, kBreakArmour, kRockArmour}));

  // Putting the old order back is a change again, and is saved too.
  tapAndSettle("Slot_Up_2");
  tapAndSettle("Btn_SaveSkills");
  game->waitForText("恭喜你成功重置技能！");
  settle();
  EXPECT_EQ(petSkills(), (std::vector<int>{kBreakArmour, kRockfall, kRockArmour}));

  tapAndSettle("Btn_Clear");
  tapAndSettle("Btn_SaveSkills");
  game->waitForText("恭喜你成功重置技能！");
  settle();
  EXPECT_TRUE(petSkills().empty());
  tapAndSettle("Btn_Back");
  EXPECT_TRUE(game->has("pet_info_detail"));
}

TEST_F(SkillsJourney, AYoungPetHasItsPlacesLocked) {
  enter();
  // Level 19 holds one full ten, so the second place is still shut and a second pick is refused.
  openRabbit(19, 75);
  tapAndSettle("Btn_Skill");
  EXPECT_EQ(game->textOf("Slot_LockText_2"), "宠物20级开放此技能位");
  tapAndSettle("Btn_Change");
  EXPECT_EQ(game->textOf("Tip_Level"), "当前你的宠物等级为19级，可选择一个技能出战");
  tapAndSettle(byText("猛击"));
  tapAndSettle(byText("落石"));
  EXPECT_TRUE(game->shows("你已选好1个技能!!!"));
  tapAndSettle("Btn_Choose");
  tapAndSettle("Btn_SaveSkills");
  game->waitForText("恭喜你成功重置技能！");
  settle();
  EXPECT_EQ(petSkills(), std::vector<int>{kStrike});
}

}  // namespace
}  // namespace vaxo
