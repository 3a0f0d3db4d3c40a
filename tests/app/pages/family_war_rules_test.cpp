/*
 * Checks the rules of the family pages: the time towards a welfare reward, the leader's warehouse
 * discount, the fight report and the line-up for a fight. The readers get text or JSON that is
 * incomplete or malformed and have to return usable defaults. The remaining functions are tested
 * at the values where their result changes.
 */
#include <gtest/gtest.h>

#include "app/pages/family/family_fight_report.h"
#include "app/pages/family/family_fight_setting.h"
#include "app/pages/family/warehouse_goods.h"
#include "app/pages/family/welfare_maps.h"

namespace vaxo {
namespace {

TEST(WelfareMaps, ReadsTheTimesOfTheDayWhateverTheirForm) {
  using Times = std::array<std::int64_t, 3>;
  EXPECT_EQ(readTimeManor("21600;-5;nil"), (Times{21600, -5, 0}));
  // Since the empty part is dropped, 7 moves up to the second place and the third is filled with
  // 0. A part that is no number reads as 0, and 30.5 loses its fraction. An empty text gives three
  // zeros, a missing one no times at all.
  EXPECT_EQ(readTimeManor("120;;7"), (Times{120, 7, 0})) << "empty parts are dropped";
  EXPECT_EQ(readTimeManor("ten;30.5"), (Times{0, 30, 0}));
  EXPECT_EQ(readTimeManor(""), (Times{0, 0, 0}));
  EXPECT_EQ(readTimeManor(std::nullopt), std::nullopt);
}

TEST(WelfareMaps, TellsTheTimeLeftUntilTheReward) {
  // The argument is the time already gathered and the text is what remains of 21600 seconds, six
  // hours. At 21599 one second is left. A negative time means that the reward was taken.
  EXPECT_EQ(welfareTimeText(0), "06:00:00");
  EXPECT_EQ(welfareTimeText(21599), "00:00:01");
  EXPECT_EQ(welfareTimeText(21600), "已挂满时间");
  EXPECT_EQ(welfareTimeText(90000), "已挂满时间");
  EXPECT_EQ(welfareTimeText(-5), "已领取奖励");
}

TEST(Warehouse, DiscountsTheLeadersPurchasesByTheFamilysLevel) {
  // The discount changes at levels 4 and 9. Below 4 the text is empty and there is no badge.
  const std::tuple<int, std::string_view, bool> cases[] = {
      {1, "", false}, {3, "", false}, {4, "7折", true}, {8, "7折", true}, {9, "5折", true}};
  for (const auto& [level, discount, badge] : cases) {
    EXPECT_EQ(warehouseDiscount(level), discount) << level;
    EXPECT_EQ(warehouseDiscountBadge(level).has_value(), badge) << level;
  }
  EXPECT_TRUE(warehouseDiscountBadge(12)->ends_with("Discount_50.png"));
}

std::string namesOf(const std::vector<FamilyMemberResult>& members) {
  std::string names;
  for (const FamilyMemberResult& member : members) names += member.name;
  return names;
}

TEST(FightReport, PutsTheBestKillersFirstByExchanges) {
  std::vector<FamilyMemberResult> members{{"A", 1, 0}, {"B", 1, 0}, {"C", 2, 0}};
  sortByKills(members);
  // C trades places with A, which puts A behind its equal B; a stable sort would give CAB. Equals
  // aren't exchanged among themselves, so sorting a second time changes nothing.
  EXPECT_EQ(namesOf(members), "CBA");
  sortByKills(members);
  EXPECT_EQ(namesOf(members), "CBA") << "a kept report keeps its order";

  members = {{"A", 0, 0}, {"B", 3, 0}, {"C", 1, 0}, {"D", 3, 0}};
  sortByKills(members);
  EXPECT_EQ(namesOf(members), "BDCA");
}

TEST(FightReport, GivesEachMemberItsShareOfTheDamage) {
  // Shares have at most two decimals, without trailing zeros. With a total of 0 or less there is
  // nothing to divide by: some damage is then 100% and none is 0%.
  const std::tuple<std::int64_t, std::int64_t, std::string> cases[] = {
      {50, 100, "50%"}, {1, 8, "12.5%"}, {1, 3, "33.33%"}, {7, 7, "100%"},
      {0, 0, "0%"},     {5, 0, "100%"},  {3, -4, "100%"},  {0, 10, "0%"},
  };
  for (const auto& [damage, total, share] : cases) {
    EXPECT_EQ(damageShare(damage, total), share) << damage << " of " << total;
  }
}

TEST(FightReport, ReadsAMissingSideAsAnEmptyOne) {
  const FamilyFightReport report = FamilyFightReport::read(*Json::parse(
      R"({"win": {"name": "星火部落", "lv": 8, "memberdata": [{"name": "甲", "kill": 2}]}})"));
  EXPECT_EQ(report.win.memberdata.at(0).damge, 0);
  EXPECT_EQ(report.lost.name, "");
  // A missing side gets level 1, not 0, with an empty name and no members.
  EXPECT_EQ(report.lost.lv, 1);
  EXPECT_TRUE(report.lost.memberdata.empty());
  EXPECT_EQ(totalDamage(report.lost.memberdata), 0);
}

TEST(FightSetting, KeepsOnlySlotsThatTheCellsHave) {
  const auto setting = FamilyFightSetting::read(*Json::parse(R"({"mypos": 2, "pets": [
      {"petid": "a", "index": 3}, {"petid": "b", "index": 7}, {"petid": "c", "index": 0},
      {"petid": "d", "index": 3}, {"petid": "e", "index": "6", "pos": 2}]})"));
  EXPECT_EQ(setting->mypos, 2);
  // Slots run from 1 to 6, so "b" at 7 and "c" at 0 are dropped. "d" loses to "a", which took slot
  // 3 first. "e" stays, as its index may be a string.
  ASSERT_EQ(setting->pets.size(), 2u);
  EXPECT_EQ(setting->slot(3)->petid, "a");
  EXPECT_EQ(setting->slot(3)->pos, kFrontRow);
  EXPECT_EQ(setting->slot(6)->pos, kBackRow);
  EXPECT_EQ(setting->slot(7), nullptr);
  // An empty value reads as a setting without pets, not as a failure.
  EXPECT_EQ(FamilyFightSetting::read(Json())->pets.size(), 0u);

  EXPECT_EQ(slotCount(FamilyFightKind::manor, true), 3);
  EXPECT_EQ(slotCount(FamilyFightKind::manor, false), 6);
  EXPECT_EQ(slotCount(FamilyFightKind::fight, true), 6);
}

}  // namespace
}  // namespace vaxo
