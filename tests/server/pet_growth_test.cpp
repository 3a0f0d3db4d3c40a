#include <algorithm>

#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

constexpr int kRabbit = 20001;
constexpr int kHumanDragon = 20071;
constexpr int kTiger = 20111;
constexpr int kStrike = 50001;
constexpr int kEarthStone = 30003;
constexpr int kWaterStone = 30004;

class ServerPetGrowth : public ServerTest {
 protected:
  std::string givePet(int qzid, const Json& fields = Json::object()) {
    const std::string guid = give(gamer, qzid);
    if (!fields.empty()) patch(gamer, {{"pets", {{guid, fields}}}});
    return guid;
  }
  void grant(int qzid, std::int64_t count) { server->grant(gamer.name, qzid, count); }
  /// Replaces the role's items and marks.
  void holdOnly(const std::map<int, std::int64_t>& items) { patch(gamer, {{"items", items}}); }
  std::int64_t field(const char* key) { return role(gamer).at(key); }
  Json pet(const std::string& guid) { return thing(gamer, "pets", guid); }

  const Gamer gamer = newGamer("阿一");
  const std::string spirit = role(gamer).at("pets").at(0).at("GUID");
};

TEST_F(ServerPetGrowth, ASplitCostsFireSeedsByLevelAndAlwaysGivesSouls) {
  const std::string rabbit = givePet(kRabbit, {{"level", 80}});
  patch(gamer, {{"scoin", 30000}, {"dcoin", 59}, {"petslots", 40}, {"onfightpet1", spirit}});
  holdOnly({{item::kFireSeed, 1199}});
  expectRefused(gamer, {{"/gures/pet/dpos", {{"guid", rabbit}}, "火种不足"},
                        {"/gures/pet/dpos", {{"guid", spirit}}, "出战的宠物不能使用"},
                        {"/gures/pet/dpos", {{"guid", "nobody"}}}});
  grant(item::kFireSeed, 1);
  expectRefused(gamer, {{"/gures/pet/dpos", {{"guid", rabbit}, {"double", 1}}, "钻石不足"}});

  const Json yield = ask(gamer, "/gures/pet/dpos", {{"guid", rabbit}});
  EXPECT_EQ(yield.at(0), Json({{"QZID", item::kWildBeastSoul}, {"COUNT", 210}}));
  EXPECT_EQ(countOf(gamer, item::kWildBeastSoul), 210);
  EXPECT_EQ(countOf(gamer, item::kFireSeed), 0);
  EXPECT_EQ(field("scoin"), 0);
  EXPECT_TRUE(pet(rabbit).is_null());

  const std::string locked = givePet(kRabbit, {{"lock", true}});
  const std::string reborn = givePet(kRabbit, {{"rein", 1}});
  holdOnly({{item::kFireSeed, 800}});
  patch(gamer, {{"dcoin", 60}});
  expectRefused(gamer, {{"/gures/pet/dpos", {{"guid", locked}, {"double", 1}}},
                        {"/gures/pet/dpos", {{"guid", reborn}, {"double", 1}}}});
  const Json doubled = ask(gamer, "/gures/pet/dpos", {{"guid", givePet(kRabbit)}, {"double", 1}});
  EXPECT_EQ(doubled.at(0).at("COUNT"), 2 * 52);
  EXPECT_EQ(field("dcoin"), 0);
}

TEST_F(ServerPetGrowth, AFusionTakesThreeSpareLevel80PetsOfTheMainPetsFamily) {
  const Json grown = {{"level", 80}};
  const std::string main = givePet(kHumanDragon, grown);
  const std::string first = givePet(kRabbit, grown);
  const std::string young = givePet(kRabbit, {{"level", 79}});
  const std::string second = givePet(kTiger, grown);
  const std::string notFusable = givePet(kRabbit, grown);
  patch(gamer, {{"scoin", 500000}});
  grant(item::kWildBeastSoul, 999);
  const auto fuse = [](const std::string& main, const std::string& assist) {
    return Fields{{"main", main}, {"assist", assist}};
  };
  expectRefused(gamer, {{"/gures/pet/mix", fuse(main, first + ";" + second), "野性兽魂不足"},
                        {"/gures/pet/mix", fuse(main, first + ";" + young)},
                        {"/gures/pet/mix", fuse(notFusable, first + ";" + second)},
                        {"/gures/pet/mix", fuse(main, first + ";" + first)},
                        {"/gures/pet/mix", fuse(main, main + ";" + first)},
                        {"/gures/pet/mix", fuse(main, first)}});
  grant(item::kWildBeastSoul, 1);

  const Json fused = ask(gamer, "/gures/pet/mix", fuse(main, first + ";" + second));
  EXPECT_THAT(fused.at("QZID").get<int>(), testing::AnyOf(20131, 20132, 20133, 20220));
  EXPECT_EQ(fused.at("level"), 1);
  EXPECT_FALSE(pet(fused.at("GUID")).is_null());
  for (const auto& used : {main, first, second}) EXPECT_TRUE(pet(used).is_null());
  EXPECT_EQ(field("scoin"), 0);
  EXPECT_EQ(countOf(gamer, item::kWildBeastSoul), 0);
}

TEST_F(ServerPetGrowth, ARebirthUsesUpTheEvolvedSpecialPetAndRaisesTheTalents) {
  const std::string mentor =
      givePet(item::kEvolvedSpecialPet, {{"level", 120}, {"talent", {{"hp", 100}, {"att", 100}}}});
  const std::string young = givePet(item::kEvolvedSpecialPet, {{"level", 119}});
  const std::string full =
      givePet(kRabbit, {{"level", 140}, {"talent", {{"hp", 40}, {"att", 40}}}});
  const std::string low = givePet(kRabbit, {{"level", 139}});
  const auto rebirth = [](const std::string& mm, const std::string& pet) {
    return Fields{{"mmguid", mm}, {"petguid", pet}};
  };
  expectRefused(gamer, {{"/petrein", rebirth(young, full)},
                        {"/petrein", rebirth(mentor, low), "只能转生140级的宠物"},
                        {"/petrein", rebirth(full, mentor)},
                        {"/petrein", rebirth(mentor, mentor)}});

  const auto before = pet(full).at("gradeSource").get<int>();
  const Json reborn = ask(gamer, "/petrein", rebirth(mentor, full));
  EXPECT_EQ(reborn.at("GUID"), full);
  EXPECT_EQ(reborn.at("level"), 1);
  EXPECT_EQ(reborn.at("rein"), 1);
  EXPECT_GT(reborn.at("gradeSource").get<int>(), before);
  EXPECT_TRUE(pet(mentor).is_null());
}

TEST_F(ServerPetGrowth, MeatIsReadSafelyAndOnlyWhatTheRoleHoldsIsEaten) {
  holdOnly({{item::kPetMeat, 5}, {item::kMiddleMeat, 1}});
  const std::string special = givePet(item::kSpecialPet);
  const auto meats = [this](const std::string& text) {
    return Fields{{"guid", spirit}, {"meats", text}};
  };
  expectRefused(gamer, {{"/petmeats", meats(R"({"30171":6})"), "小块肉不足"},
                        {"/petmeats", meats(R"({"30174":1})")},
                        {"/petmeats", meats(R"({"30171":-1})")},
                        {"/petmeats", meats(R"({"30171":1.5})")},
                        {"/petmeats", meats(R"({"abc":1})")},
                        {"/petmeats", meats("[1]")},
                        {"/petmeats", meats("{")},
                        {"/petmeats", meats("{}")},
                        {"/petmeats", {{"guid", special}, {"meats", R"({"30171":1})"}}}});

  const Json fed = ask(gamer, "/petmeats", meats(R"({"30171":5,"30172":1})"));
  EXPECT_GT(fed.at("level"), 1);
  EXPECT_EQ(countOf(gamer, item::kPetMeat) + countOf(gamer, item::kMiddleMeat), 0);
}

TEST_F(ServerPetGrowth, MagatamaBreakTheSpecialPetsWallsBandByBand) {
  const std::string special = givePet(item::kSpecialPet, {{"level", 5}});
  grant(item::kFirstMagatama, 120);
  grant(item::kFirstMagatama + 1, 10);
  const auto feed = [&special](int qzid, std::optional<int> nums = {}) {
    Fields fields{{"guid", special}, {"qzid", qzid}};
    if (nums) fields["nums"] = *nums;
    return fields;
  };
  expectRefused(gamer,
                {{"/eatstone", feed(item::kFirstMagatama + 1, 10), "你需要给宠物喂养岳之勾玉"},
                 {"/eatstone", feed(item::kFirstMagatama, 101)},
                 {"/eatstone", {{"guid", spirit}, {"qzid", item::kFirstMagatama}}},
                 {"/mmlvup", {{"guid", special}}, "你需要喂养岳之勾玉 50~100个"}});

  ask(gamer, "/eatstone", feed(item::kFirstMagatama, 40));
  EXPECT_EQ(ask(gamer, "/eatstone", feed(item::kFirstMagatama)).at("estone"), 100);
  EXPECT_EQ(countOf(gamer, item::kFirstMagatama), 20);
  expectRefused(gamer, {{"/eatstone", feed(item::kFirstMagatama), "勾玉已喂满,快给宠物升级吧!"},
                        {"/mmlvup", {{"guid", special}}, "等级到达9级才能在此升级"}});

  patch(gamer, {{"pets", {{special, {{"level", 9}}}}}});
  const Json raised = ask(gamer, "/mmlvup", {{"guid", special}});
  EXPECT_EQ(raised.at("level"), 10);
  expectRefused(gamer, {{"/mmlvup", {{"guid", special}}, "你需要喂养涛之勾玉 50~100个"}});
}

TEST_F(ServerPetGrowth, SkillTiersCostTheTableAndPetsTakeOneSkillPerTenLevels) {
  expectRefused(gamer, {{"/skillUpGrade", {{"qzid", kStrike}, {"ugad", 1}}},
                        {"/skillUpGrade", {{"qzid", 1}, {"ugad", 1}}},
                        {"/skillUpGrade", {{"qzid", kStrike}}}});
  // Strike's id is odd, so tier 2 costs twice the table's 2 and 1.
  holdOnly({{kEarthStone, 4}, {kWaterStone, 2}});
  EXPECT_EQ(ask(gamer, "/skillUpGrade", {{"qzid", kStrike}, {"ugad", 1}}).at("skill").at("level"),
            2);
  EXPECT_EQ(countOf(gamer, kWaterStone) + countOf(gamer, kEarthStone), 0);

  // Four talents of grade B make a growth value of 400.
  const std::string rabbit = givePet(
      kRabbit, {{"level", 19}, {"talent", {{"hp", 50}, {"att", 50}, {"def", 50}, {"dex", 50}}}});
  const auto set = [&rabbit](const std::string& skills) {
    return Fields{{"guid", rabbit}, {"skills", skills}};
  };
  expectRefused(gamer, {{"/setpetsk", set("50001;50008"), "宠物等级太低，学习不了技能"},
                        {"/setpetsk", set("50006"), "宠物成长太低，不能学习此技能"},
                        {"/setpetsk", set("50013"), "这个宠物学不了此技能"},
                        {"/setpetsk", set("x")}});
  EXPECT_EQ(ask(gamer, "/setpetsk", set("50008")).at("skills").size(), 1);
  const Json learned = role(gamer).at("skills");
  EXPECT_TRUE(std::ranges::any_of(learned, [](const Json& skill) {
    return skill.at("QZID") == 50008 && skill.at("level") == 1;
  }));
  EXPECT_EQ(ask(gamer, "/setpetsk", set("")).at("skills").size(), 0);
}

}  // namespace
}  // namespace vaxo::server
