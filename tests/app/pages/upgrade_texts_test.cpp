/*
 * Checks the wording produced for equipment stats, luck, intensifying and suit upgrades. Each test
 * passes literal numbers or small JSON values to free functions and mostly compares the whole
 * returned string, so full-width brackets, signs and line breaks matter as much as the figures. No
 * test depends on what another one did.
 */
#include "app/pages/equipment/upgrade_texts.h"

#include "app/model/equipment.h"
#include "app/model/model_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;

using UpgradeTexts = ModelTest;

TEST_F(UpgradeTexts, TheLuckIndexReadsAsAWordByItsBand) {
  // The lower bound of a band belongs to it, and the rate is not rounded first: 79.5 is still 中吉
  // and 27.9 is already 大凶. A negative rate has no word.
  const std::pair<double, std::string_view> cases[] = {
      {100, "大吉"},  {80, "大吉"}, {79.5, "中吉"}, {70, "中吉"}, {69.9, "小吉"},
      {50, "小吉"},   {49, "吉"},   {35, "吉"},     {34, "凶"},   {28, "凶"},
      {27.9, "大凶"}, {0, "大凶"},  {-0.1, ""},
  };
  for (const auto& [rate, word] : cases) EXPECT_EQ(luckWord(rate), word) << rate;
}

TEST_F(UpgradeTexts, StatLinesShowWhatThePieceHasAndWhatAPreviewPromisesLargestFirst) {
  // Fractions are cut off, so 749.8 reads +749, and the zero hp gets no line. The negative def
  // keeps its line and stands before +3, so this list is not ordered by signed value.
  Equipment piece(json(R"({"QZID": 10215, "hp": 0, "att": 749.8, "def": -12, "dex": 3})"));
  EXPECT_THAT(currentStatLines(piece), ElementsAre("攻击力 +749", "防御力 -12", "敏捷力 +3"));

  // att comes first although hp precedes it in the JSON, and the string "5" counts as the number
  // 5.
  const Json equip = json(R"({"hp": 40, "att": 786, "def": 0, "dex": "5"})");
  EXPECT_THAT(previewStatLines(equip), ElementsAre("攻击力 +786", "生命值 +40", "敏捷力 +5"));
  EXPECT_THAT(previewGodLines(json(R"({"vam": 6, "luk": 4, "exexp": 1, "rec": 0})")),
              ElementsAre("吸血 +6%", "幸运 +4%"));
  EXPECT_TRUE(previewStatLines(json("[1, 2]")).empty());
}

TEST_F(UpgradeTexts, AnIntensifyBoxQuotesThePreviewAndNamesTheWingsOfItsKind) {
  const IntensifyCosts costs{.money = 126000, .stone = 9, .wing = 3, .gold = 1};
  const IntensifyHoldings held{.scoin = 200000, .stones = 500, .wings = 30, .golden = 2};
  // The costs include wings and gold, but kNone quotes neither.
  EXPECT_EQ(intensifyQuestion(Protection::kNone, costs, "星辰圣剑", 8, held),
            "你确定使用\n［石币x126000］［强化灵石x9］\n强化［星辰圣剑＋8］装备吗?\n\n"
            "(剩余石币:200000)\n(剩余强化灵石:500)");
  EXPECT_EQ(intensifyQuestion(Protection::kGold, costs, "星辰圣剑", 0, held),
            "你确定使用\n［石币x126000］［强化灵石x9］\n［黄金之翼x1］\n强化［星辰圣剑＋0］装备吗?"
            "\n\n(剩余石币:200000)\n(剩余强化灵石:500)\n(剩余黄金之翼:2)");
}

TEST_F(UpgradeTexts, TheFirstShortBalanceIsNamedAndAnEqualOnePasses) {
  const IntensifyCosts costs{.money = 100, .stone = 5, .wing = 3, .gold = 2};
  struct Case {
    Protection kind;
    IntensifyHoldings held;
    std::optional<std::string_view> shortage;
  };
  // Balances are checked in the order money, stones, wings: with 99 of 100 coins and no stones,
  // only the coins are named. Nine golden wings don't help kSave, which needs three ordinary ones.
  const Case cases[] = {
      {Protection::kNone, {100, 5, 0, 0}, std::nullopt},
      {Protection::kSave, {99, 0, 0, 0}, "［石币］"},
      {Protection::kSave, {100, 4, 0, 0}, "［强化灵石］"},
      {Protection::kSave, {100, 5, 2, 9}, "［守护之翼］"},
      {Protection::kGold, {100, 5, 0, 1}, "［黄金之翼］"},
      {Protection::kGold, {100, 5, 0, 2}, std::nullopt},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(intensifyShortage(each.kind, costs, each.held), each.shortage)
        << "case " << &each - cases;
  }
}

TEST_F(UpgradeTexts, AnAttemptsOutcomeFollowsTheLevelAndNamesTheWingsOnlyOfItsKind) {
  // The wing count is cut to a whole number, so 2.7 reads as -2.
  const Json answer = json(R"({"wing": 2.7, "gold": 1})");
  const Json bare = json("{}");
  EXPECT_EQ(intensifyOutcome(Protection::kNone, 5, 4, bare),
            (NoticeLine{"强化失败,装备掉级为4级!", NoticeColor::RED}));
  EXPECT_EQ(intensifyOutcome(Protection::kGold, 5, 6, answer),
            (NoticeLine{"强化成功,装备升级为6级!", NoticeColor::YELLOW}));
  EXPECT_EQ(intensifyOutcome(Protection::kGold, 5, 5, answer).msg, "强化失败，黄金之翼-1");
  EXPECT_EQ(intensifyOutcome(Protection::kSave, 5, 5, answer).msg, "强化失败，守护之翼-2");
  // An unchanged level counts as a failure even under kNone, and a count absent from the answer
  // reads as 0.
  EXPECT_EQ(intensifyOutcome(Protection::kNone, 0, 0, bare).msg, "强化失败，守护之翼-0");
}

TEST_F(UpgradeTexts, SuitStagesTakeTheirMaterialsAndOnlyElfKingsMayFail) {
  EXPECT_EQ(suitMaterialCount(suitStage(0)), 40);
  // A negative index falls back to the first stage.
  EXPECT_EQ(suitMaterialCount(suitStage(-1)), 40);
  EXPECT_EQ(suitMaterialCount(suitStage(1)), 50);
  EXPECT_EQ(suitStage(3), SuitStage::kFinal);
  EXPECT_EQ(suitIntro(7), "快来升级套装吧！！！");
  EXPECT_EQ(suitQuestion("【星辰陨铁 x40】", "星辰圣剑", "神圣套装"),
            "你是否确认花费【星辰陨铁 x40】将您的装备【星辰圣剑】升级为【神圣套装】系列装备吗？");
  EXPECT_TRUE(suitQuestion("", "星辰圣剑", "光明精灵王套装").ends_with("(有一定的失败几率...)"));
}

}  // namespace
}  // namespace vaxo
