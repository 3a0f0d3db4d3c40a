/*
 * Checks the rules behind the equipment pages: when a slot's dot is lit, how a piece and a suit
 * are worded, what the bag lists, and how talent points are spread. The bag and dot tests work on
 * a role from the model fixture, whose pieces are copied or described in JSON. The suit and talent
 * tests need no role, since their inputs are plain counts and points.
 */
#include "app/model/model_fixture.h"
#include "app/model/role_hints.h"
#include "app/pages/equipment/bag_rules.h"
#include "app/pages/equipment/piece_texts.h"
#include "app/pages/equipment/suits.h"
#include "app/pages/equipment/talent_plan.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum Stat;

using EquipmentRules = ModelTest;

TEST_F(EquipmentRules, ASlotsDotNeedsAStrictlyBetterPieceThatTheRoleMayWear) {
  struct Case {
    int rebirths;
    bool wearing;
    int level;
    double score;
    bool lit;
  };
  // With an empty slot, level 39 lights the dot and 40 doesn't; against a worn piece, level 40
  // still does and 41 doesn't. A role with one rebirth may take level 140.
  const Case cases[] = {
      {0, false, 39, 1, true},   {0, false, 40, 1, false},  {1, false, 140, 1, true},
      {0, true, 40, 120, true},  {0, true, 41, 120, false}, {0, true, 10, 100, false},
      {1, true, 140, 101, true},
  };
  Player& role = build();
  // A copy, so the scores set here leave the role's own piece alone. The two parts add up to 100,
  // which a spare has to exceed: 100 leaves the dot dark, 101 lights it.
  Equipment worn = *role.equips.find("e1");
  worn.combateffectiveness = 60;
  worn.addedeffectiveness = 40;
  for (const Case& each : cases) {
    role.reincarnation = each.rebirths;
    Equipment spare = *role.equips.find("e2");
    spare.level = each.level;
    spare.combateffectiveness = each.score;
    EXPECT_EQ(calcMaxCombatEffectivenessEquip(role, {&spare}, each.wearing ? &worn : nullptr),
              each.lit)
        << "case " << &each - cases;
  }
  EXPECT_FALSE(calcMaxCombatEffectivenessEquip(role, {}, nullptr));
}

TEST_F(EquipmentRules, APiecesLinesNameOnlyWhatItHas) {
  // Fractions are cut off, so 10.9 hp reads +10. A negative value moves to the losses, and the
  // extras keep four places, with empty strings for those unused.
  Equipment piece(json(R"({"QZID": 10001, "hp": 10.9, "att": 3, "def": -5, "spd": 2})"));
  piece.mutilattack = "boomerang";
  const AttributeTexts texts(piece);
  EXPECT_EQ(texts.gains, "生命值 +10 攻击力 +3");
  EXPECT_EQ(texts.losses, "防御力 -5");
  EXPECT_THAT(texts.extras, ElementsAre("敏捷 +2", "", "", ""));
  EXPECT_THAT(texts.effects, ElementsAre("对所有目标造成一半伤害", "无法吸血暴击"));

  piece.level = 139;
  EXPECT_EQ(suitLine(piece), "");
  piece.level = 140;
  // The two lines are joined because only their combined text matters here: at level 140 a piece
  // outside a suit offers the upgrade, at 139 its suit line is still empty.
  EXPECT_EQ(suitLine(piece) + suitEffectLine(piece), "可升级成为神圣套装");
  piece.suit = kBrightSuit;
  EXPECT_EQ(suitLine(piece), "光明精灵王套装之右手");
}

TEST(Suits, TheTextFollowsTheHalvesAndWholesThatAreWorn) {
  // Four pieces of a kind make a half and eight a whole. With 1 normal and 7 dark, only the dark
  // half counts; 3, 2 and 3 are eight pieces too, yet no kind reaches four and there is no buff.
  const std::pair<SuitCounts, const char*> cases[] = {
      {{.bright = 8}, "光明精灵王套装已齐"},
      {{.normal = 4, .dark = 4}, "身披半套神圣套装及半套黑暗"},
      {{.normal = 4, .bright = 4}, "身披半套神圣套装及半套光明"},
      {{.bright = 4, .dark = 4}, "身披半套光明精灵王套装及半套黑暗"},
      {{.normal = 1, .dark = 7}, "虽然只是半套黑暗"},
  };
  for (const auto& [worn, opening] : cases) {
    EXPECT_TRUE(worn.givesBuff());
    EXPECT_THAT(std::string(EQUIPSUITINFO(worn)), StartsWith(opening));
  }
  EXPECT_FALSE((SuitCounts{.normal = 3, .bright = 2, .dark = 3}).givesBuff());
}

TEST_F(EquipmentRules, TheBagOrdersCountsAndRoutesWhatItHolds) {
  const Player& role = build(R"({"position2": "worn", "expiredItem": ";30261;;x",
    "equips": [{"GUID": "weak", "QZID": 10001, "quality": 1, "combateffectiveness": 5},
               {"GUID": "worn", "QZID": 10001, "quality": 1, "combateffectiveness": 99},
               {"GUID": "god", "QZID": 10001, "quality": 5, "combateffectiveness": 50},
               {"GUID": "odd", "QZID": 10001, "quality": -1, "combateffectiveness": 20},
               {"GUID": "locked", "QZID": 10001, "quality": 2, "lock": true}],
    "props": [{"GUID": "seed", "QZID": 30200}, {"GUID": "family", "QZID": 30210},
              {"GUID": "key", "QZID": 30324}, {"GUID": "points", "QZID": 30313}]})");

  // The worn piece is left out. The locked one leads though it states no score, and the rest
  // descend by score, 50, 20 and 5, whatever their quality.
  EXPECT_THAT(listBagPieces(role), ElementsAre("locked", "god", "odd", "weak"));
  // Only "weak" is counted, at index 1 for its quality. The worn and the locked piece are passed
  // over, and qualities 5 and -1 have no place among the five counters.
  EXPECT_THAT(countSaleable(role), ElementsAre(0, 1, 0, 0, 0));
  EXPECT_THAT(listBagItems(role), ElementsAre("points", "key", "seed"));
  EXPECT_TRUE(isExchangeable(role, 30324));
  // This item isn't among the props: its number comes from expiredItem, whose empty parts and "x"
  // do no harm.
  EXPECT_TRUE(isExchangeable(role, 30261));
  EXPECT_FALSE(isExchangeable(role, 30200));
}

TEST(TalentPlan, NeverPlacesMoreThanIsFree) {
  TalentPlan plan(23);
  plan.allot(str, spd);
  plan.allot(vit, sta);
  // Points are allotted in sets of five, four to the first stat and one to the second. 23 points
  // give four sets, 16 and 4, and the 3 left are too few for the second call to place any. A plain
  // add then takes what is free, 3 of the 20 asked for.
  EXPECT_THAT((std::array{plan.placed(str), plan.placed(spd), plan.placed(vit), plan.free()}),
              ElementsAre(16, 4, 0, 3));
  plan.add(vit, 20);
  plan.add(sta, 5);
  EXPECT_THAT((std::array{plan.placed(vit), plan.placed(sta), plan.free()}), ElementsAre(3, 0, 0));
  EXPECT_EQ(plan.getFun(hp, {}), "(+90)");
}

TEST(TalentPlan, ChancesGrowSlowlyBeyondTheThreshold) {
  TalentPlan plan(20);
  plan.add(str, 20);
  // Up to 2500 strength a point adds 0.02%, beyond it 0.005%. From 2490, ten points give 0.20% and
  // ten give 0.05%, together 0.25%.
  const std::pair<double, const char*> cases[] = {
      {2480, "(+0.40%)"}, {2490, "(+0.25%)"}, {2500, "(+0.10%)"}, {9000, "(+0.10%)"}};
  for (const auto& [strength, preview] : cases) {
    EXPECT_EQ(plan.getFun(cri, {.str = strength}), preview);
  }
}

}  // namespace
}  // namespace vaxo
