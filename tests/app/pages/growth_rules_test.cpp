/*
 * Checks the rules for resetting, renaming and rebirth, and what the pet hand book shows. Prices,
 * shares and texts are computed from plain numbers, so tables of inputs cover their limits. The
 * hand book tests fill a pet row by hand and look at what is picked from it and in which order.
 */
#include <gmock/gmock.h>

#include "app/pages/growth/rebirth_rules.h"
#include "app/pages/growth/reset_rules.h"
#include "app/pages/pets/hand_book_rules.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(GrowthRules, ResetsCostMoreEachTimeUpToACap) {
  const struct {
    int resets, element, talents;
  } cases[] = {{0, 2000, 1000},  {3, 8000, 4000},  {4, 10000, 5000},
               {7, 10000, 5000}, {9, 10000, 5000}, {-1, 2000, 1000}};
  for (const auto& c : cases) {
    EXPECT_EQ(elementResetPrice(c.resets), c.element) << c.resets;
    EXPECT_EQ(talentResetPrice(c.resets), c.talents) << c.resets;
  }
}

TEST(GrowthRules, BalancesAreShortenedFromTenThousand) {
  EXPECT_EQ(balanceText(0), "x0");
  EXPECT_EQ(balanceText(9999), "x9999");
  EXPECT_EQ(balanceText(10000), "x1W");
  // The rest is cut off, not rounded: 12.5 becomes 12.
  EXPECT_EQ(balanceText(125000), "x12W");
}

TEST(GrowthRules, NewNamesAreCheckedInTheirOrder) {
  const struct {
    std::string name;
    NameOwner owner;
    // The tests run from emptiness through length to the characters. The seven-character name with
    // a space in it is refused for its length, and a space is reported only once the length fits.
    // Length counts characters, not bytes: six Chinese ones pass.
    std::optional<std::string> refusal;
  } cases[] = {
      {"", NameOwner::kRole, "角色名不能空,请重新输入"},
      {"", NameOwner::kPet, "宠物名不能空,请重新输入"},
      {"一二三四五六七", NameOwner::kRole, "角色名字长度为 1~6"},
      {"一二三 四五六七", NameOwner::kPet, "宠物名字长度为 1~6"},
      {"阿 三", NameOwner::kRole, "角色名字不能包含空格"},
      {"阿\n三", NameOwner::kPet, "宠物名字不能包含特殊字符"},
      {"小GM", NameOwner::kPet, "宠物名字包含敏感词汇"},
      {"一二三四五六", NameOwner::kRole, std::nullopt},
      {"abcdef", NameOwner::kPet, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto refusal = refusalOfNewName(c.name, c.owner);
    EXPECT_EQ(refusal ? std::optional(refusal->text) : std::nullopt, c.refusal) << c.name;
  }
}

TEST(GrowthRules, EachMagatamaRaisesTheKeptShareByAHundredthOfAPercent) {
  const struct {
    std::int64_t magatama;
    int spent;
    std::string share;
    // The share starts at 10.00% and the kept points are rounded down. With 60 magatama it is
    // 10.60%, and 150 points keep 15 of 15.9. A negative holding counts as none.
    int kept;
  } cases[] = {{0, 125, "10.00", 12}, {0, 0, "10.00", 0},     {150, 1000, "11.50", 115},
               {1000, 7, "20.00", 1}, {60, 150, "10.60", 15}, {-5, 100, "10.00", 10}};
  for (const auto& c : cases) {
    EXPECT_EQ(keptShareText(c.magatama), c.share) << c.magatama;
    EXPECT_EQ(keptPoints(c.magatama, c.spent), c.kept) << c.magatama << " of " << c.spent;
  }
}

TEST(GrowthRules, CutSceneMovementsAreNamedByTheComingRebirth) {
  EXPECT_EQ(rebirthMovement("Transmigration_Fright_01", 1), "Transmigration_Fright_01");
  // The suffix is one less than the coming rebirth and stops at 4, so the third gives 2 and the
  // ninth 4. The first rebirth has no suffix.
  EXPECT_EQ(rebirthMovement("Transmigration_Fright_01", 3), "Transmigration_Fright_01_2zhuan");
  EXPECT_EQ(rebirthMovement("Transmigration_Animation_02", 9),
            "Transmigration_Animation_02_4zhuan");
  EXPECT_EQ(movementStem("Transmigration_Fright_01_2zhuan"), "Transmigration_Fright_01");
  EXPECT_EQ(movementStem("Transmigration_Animation_01"), "Transmigration_Animation_01");
  EXPECT_EQ(movementStem("Idle"), "Idle");
}

TEST(HandBookRules, SkillsAreShownHardestFirstAndFiveAtMost) {
  PetRow pet;
  // Six skills with difficulties from 0 to 50, entered easiest first: the list has to be turned
  // round, and 50001, the easiest, falls out.
  for (int k = 0; k < 6; ++k) pet.SKILLS.push_back({50001 + k, 10.0 * k});
  std::vector<int> shown;
  for (const LearnableSkill& skill : handBookSkills(pet)) shown.push_back(skill.QZID);
  EXPECT_THAT(shown, ElementsAre(50006, 50005, 50004, 50003, 50002));

  EXPECT_EQ(skillRequirement(21000), "宠物总评价达到S级方可学习");
  // 2100 is the least for grade A; one less is already B.
  EXPECT_EQ(skillRequirement(2100), "宠物总评价达到A级方可学习");
  EXPECT_EQ(skillRequirement(2099), "宠物总评价达到B级方可学习");
  EXPECT_EQ(skillRequirement(210), "宠物总评价达到B级方可学习");
  EXPECT_EQ(skillRequirement(20), "宠物总评价达到D级方可学习");
}

TEST(HandBookRules, TheTwoLargestElementsAreShown) {
  PetRow pet;
  pet.NPOE = 2;
  pet.NPOO = 0;
  pet.NPOF = 6;
  pet.NPOW = 4;
  // The 2 of NPOE is left out as the third largest. The names come back in lower case, the larger
  // element first.
  EXPECT_THAT(leadingElements(pet), ElementsAre(Pair("npof", 6), Pair("npow", 4)));
}

}  // namespace
}  // namespace vaxo
