/*
 * Tests the four ways to improve a piece of equipment: strengthening, god levels, inheritance and
 * suits. Every test starts with one gamer who owns a sword, a pet for luck and plenty of
 * materials, and setPiece puts the sword into the state that the case needs. The usual course is
 * to ask for a preview, make the real attempt, and compare the stocks before and after with the
 * quoted price. Since attempts may fail by chance, some tests repeat them up to a limit.
 */
#include <algorithm>
#include <set>

#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

constexpr int kStarSword = 10215;
constexpr int kStarHelmet = 10615;
// What the star sword becomes at the first suit stage; the next stage has the number after it.
constexpr int kHolySword = 10221;
constexpr int kFiveStarPet = 20089;
// Its stock shows the price of the first suit stage: 120 are granted and 80 remain, so it takes
// 40.
constexpr int kMaterial = 30321;

class ServerUpgrades : public ServerTest {
 protected:
  // Runs after the members below are initialised, so the gamer already exists.
  ServerUpgrades() {
    for (const int item : {item::kStoneCoins, item::kIntensifyStone, item::kGuardianWing,
                           item::kGoldenWing, item::kGodStone}) {
      server->grant(gamer.name, item, 10'000'000);
    }
    for (const int material : item::kSuitMaterials) server->grant(gamer.name, material, 120);
  }

  // A patch finds the piece by its GUID as a key, though the role record lists the pieces as an
  // array. Fields that aren't named keep their values, so states set one after another add up.
  void setPiece(const Json& fields) { patch(gamer, {{"equips", {{sword, fields}}}}); }
  Json piece() { return thing(gamer, "equips", sword); }
  int strengthlevel() { return piece().at("strengthlevel"); }

  // With no protection given, "pro" is left out altogether instead of being sent empty.
  Fields strengthening(const char* protection = nullptr) {
    Fields fields{{"eguid", sword}, {"pguid", luckPet}};
    if (protection) fields["pro"] = protection;
    return fields;
  }

  // The order of these three matters: the sword and the pet are asked for with this gamer's token.
  const Gamer gamer = newGamer("阿一");
  const std::string sword = give(gamer, kStarSword);
  const std::string luckPet = role(gamer).at("pets").at(0).at("GUID");
};

TEST_F(ServerUpgrades, APreviewChangesNothingAndTheAttemptChargesWhatItQuoted) {
  // At level 7 guardian wings can be used but golden ones can't, so the preview quotes a price in
  // wings and none in gold.
  setPiece({{"strengthlevel", 7}});
  const std::string before = server->storedRole(gamer.name);
  const Json preview = ask(gamer, "/strpre", strengthening());
  // The stored text is compared whole, so a preview that saved anything at all would show.
  EXPECT_EQ(server->storedRole(gamer.name), before);
  EXPECT_EQ(preview.at("equip").at("strengthlevel"), 8);
  EXPECT_GT(preview.at("equip").at("att"), piece().at("att"));
  EXPECT_GT(preview.at("wing"), 0);
  EXPECT_EQ(preview.at("gold"), 0);
  EXPECT_EQ(countOf(gamer, item::kTaskIntensify), 0);

  const std::int64_t coins = role(gamer).at("scoin");
  const auto stones = countOf(gamer, item::kIntensifyStone);
  const auto wings = countOf(gamer, item::kGuardianWing);
  const Json result = ask(gamer, "/srtequip", strengthening("save"));
  EXPECT_EQ(result.at("money"), preview.at("money"));
  EXPECT_EQ(coins - role(gamer).at("scoin").get<std::int64_t>(), preview.at("money"));
  EXPECT_EQ(stones - countOf(gamer, item::kIntensifyStone), preview.at("stone"));
  EXPECT_EQ(wings - countOf(gamer, item::kGuardianWing), preview.at("wing"));
  // Compared with the stored piece and not with 8, because the attempt may fail. The charge is the
  // same either way.
  EXPECT_EQ(result.at("equip").at("strengthlevel"), strengthlevel());
  // The mark counts attempts, not successes.
  EXPECT_EQ(countOf(gamer, item::kTaskIntensify), 1);
}

TEST_F(ServerUpgrades, AFailureWithoutWingsDropsALevelAndWingsKeepIt) {
  // Collects the changes of level until a failure has been seen: 0 with wings, -1 without. Sixty
  // tries are the limit if none comes.
  const auto outcomes = [&](const char* protection) {
    std::set<int> changes;
    for (int tries = 0; tries < 60 && !changes.contains(protection ? 0 : -1); ++tries) {
      // Put back to 18 each time, so that every try has the same chance and the difference is easy
      // to read: 17 gives -1.
      setPiece({{"strengthlevel", 18}});
      changes.insert(ask(gamer, "/srtequip", strengthening(protection))
                         .at("equip")
                         .at("strengthlevel")
                         .get<int>() -
                     18);
    }
    return changes;
  };
  const std::set<int> plain = outcomes(nullptr);
  EXPECT_TRUE(plain.contains(-1));
  // The only other result allowed is success. An unprotected failure must never leave the level as
  // it was, and below a protected one must never lower it.
  EXPECT_TRUE(std::ranges::includes(std::set{-1, 1}, plain));
  const std::set<int> guarded = outcomes("save");
  EXPECT_TRUE(guarded.contains(0));
  EXPECT_TRUE(std::ranges::includes(std::set{0, 1}, guarded));

  setPiece({{"strengthlevel", 0}});
  // At level 0 with the five-star pet a single attempt has to succeed, so there is no loop.
  patch(gamer, {{"pets", {{luckPet, {{"qzid", kFiveStarPet}}}}}});
  EXPECT_EQ(ask(gamer, "/srtequip", strengthening()).at("equip").at("strengthlevel"), 1);
}

TEST_F(ServerUpgrades, GoldenWingsDoubleTheChance) {
  // This pet's luck makes the rate of a level-9 piece just above one half.
  patch(gamer, {{"pets", {{luckPet, {{"qzid", kFiveStarPet}, {"level", 140}, {"rein", 1}}}}}});
  setPiece({{"strengthlevel", 9}});
  const Json preview = ask(gamer, "/strpre", strengthening());
  // Doubling a rate of 50 or more gives certainty, so all twenty attempts must succeed. The upper
  // bound keeps the test telling: at 60% without doubling, twenty in a row would happen about once
  // in 27,000 runs. Outside this range the loop would prove nothing, hence ASSERT.
  ASSERT_GE(preview.at("rate"), 50);
  ASSERT_LT(preview.at("rate"), 60);
  for (int times = 0; times < 20; ++times) {
    setPiece({{"strengthlevel", 9}});
    const Json result = ask(gamer, "/srtequip", strengthening("gold"));
    EXPECT_EQ(result.at("equip").at("strengthlevel"), 10);
    // The preview was asked without protection, yet it already quotes the golden wings.
    EXPECT_EQ(result.at("gold"), preview.at("gold"));
  }
}

TEST_F(ServerUpgrades, AttemptsAreRefusedWithoutWhatTheyNeed) {
  // One level too low for guardian wings and three too low for golden ones.
  setPiece({{"strengthlevel", 6}});
  // Cases without a text may be refused with any reason. They cover an unknown kind of protection
  // and a piece that doesn't exist.
  expectRefused(gamer, {{"/strpre", {{"eguid", sword}}, "请先选择你的强化宠物"},
                        {"/srtequip", strengthening("save"), "强化7级以上才可使用守护之翼!"},
                        {"/srtequip", strengthening("gold"), "强化9级以上才可使用黄金之翼!"},
                        {"/srtequip", strengthening("iron")},
                        {"/srtequip", {{"eguid", "nothing"}, {"pguid", luckPet}}},
                        {"/strpre", {{"eguid", sword}, {"god", 1}}, "这件装备没有神器属性"}});
  const Gamer poor = newGamer("阿二");
  const std::string poorSword = give(poor, kStarSword);
  const std::string poorPet = role(poor).at("pets").at(0).at("GUID");
  // A preview is given even to a gamer who can't pay for the attempt.
  ask(poor, "/strpre", {{"eguid", poorSword}, {"pguid", poorPet}});
  // The second case names the first gamer's sword, which this gamer doesn't own.
  expectRefused(poor, {{"/srtequip", {{"eguid", poorSword}, {"pguid", poorPet}}},
                       {"/srtequip", {{"eguid", sword}, {"pguid", poorPet}}}});
  setPiece({{"strengthlevel", 20}});
  expectRefused(gamer, {{"/strpre", strengthening(), "装备已强化至最高等级"}});
}

TEST_F(ServerUpgrades, AGodLevelRisesToTenForItsPreviewedPrice) {
  // The god value is per level: 1.5 at level 10 shows as 15.
  setPiece({{"quality", 5}, {"glevel", 9}, {"god", {{"vam", 1.5}}}});
  const Json preview = ask(gamer, "/strpre", {{"eguid", sword}, {"god", 1}});
  EXPECT_EQ(preview.at("equip").at("glevel"), 10);
  EXPECT_EQ(preview.at("equip").at("vam"), 15);

  const auto stones = countOf(gamer, item::kGodStone);
  // Needs no pet and takes no protection, and the test counts on success at the first try.
  const Json result = ask(gamer, "/srtequip", {{"eguid", sword}, {"god", 1}});
  EXPECT_EQ(result.at("equip").at("glevel"), 10);
  EXPECT_EQ(stones - countOf(gamer, item::kGodStone), preview.at("stone"));
  EXPECT_EQ(countOf(gamer, item::kTaskGodLevel), 1);
  expectRefused(gamer,
                {{"/srtequip", {{"eguid", sword}, {"god", 1}}, "神器已经满级,不能再升级了噢"}});
}

TEST_F(ServerUpgrades, InheritanceMovesStrengtheningOrGodLevelsToAFitPieceOfTheSameSlot) {
  // A second sword for the same slot, and a helmet for a different one.
  const std::string spare = give(gamer, kStarSword);
  const std::string helmet = give(gamer, kStarHelmet);
  setPiece({{"strengthlevel", 5}});
  // Besides the wrong slot, these refuse a piece as its own heir, a source without levels, and a
  // god transfer from a sword that has no god levels.
  expectRefused(gamer, {{"/strinher", {{"from", sword}, {"to", helmet}}, "只能继承给同部位的装备"},
                        {"/strinher", {{"from", sword}, {"to", sword}}},
                        {"/strinher", {{"from", spare}, {"to", sword}}, "这件装备没有强化等级"},
                        {"/strinher", {{"from", sword}, {"to", spare}, {"god", 1}}}});

  const Json preview = ask(gamer, "/strinher", {{"from", sword}, {"to", spare}, {"pre", 1}});
  // Read after the preview, so that the difference is the price of the real transfer alone.
  const std::int64_t coins = role(gamer).at("scoin");
  const Json moved = ask(gamer, "/strinher", {{"from", sword}, {"to", spare}});
  EXPECT_EQ(coins - role(gamer).at("scoin").get<std::int64_t>(), preview.at("money"));
  EXPECT_EQ(moved.at("from").at("strengthlevel"), 0);
  EXPECT_EQ(thing(gamer, "equips", spare).at("strengthlevel"), 5);
  // The sword is at level 0 now and has nothing left to hand on.
  expectRefused(gamer, {{"/strinher", {{"from", sword}, {"to", spare}}}});

  // The sword gets god level 4 with 1 exad per level, which must arrive as 4 on the spare.
  patch(gamer, {{"equips",
                 {{sword, {{"quality", 5}, {"glevel", 4}, {"god", {{"exad", 1}}}}},
                  {helmet, {{"quality", 4}}}}}});
  expectRefused(
      gamer,
      {{"/strinher", {{"from", sword}, {"to", spare}, {"god", 1}}, "神器属性只能继承给橙色装备"}});
  // Quality 4 is what the refusal above asked for. The transfer lifts the heir to 5 and takes the
  // giver from 5 back to 4.
  patch(gamer, {{"equips", {{spare, {{"quality", 4}}}}}});
  const Json god = ask(gamer, "/strinher", {{"from", sword}, {"to", spare}, {"god", 1}});
  EXPECT_EQ(god.at("to").at("glevel"), 4);
  EXPECT_EQ(god.at("to").at("exad"), 4);
  EXPECT_EQ(god.at("to").at("quality"), 5);
  EXPECT_EQ(god.at("from").at("glevel"), 0);
  EXPECT_EQ(god.at("from").at("quality"), 4);
}

TEST_F(ServerUpgrades, ASuitRisesStageByStageAndAnElfKingUpgradeMayFailWithItsReason) {
  // The first piece in the list is one that the role was created with, far below the level that
  // suits need.
  const std::string low = role(gamer).at("equips").at(0).at("GUID");
  expectRefused(gamer,
                {{"/suitup", {{"equipid", low}, {"uptype", "normal"}}, "140级装备方可升级为套装"},
                 {"/suitup", {{"equipid", sword}, {"uptype", "dark"}}},
                 {"/suitup", {{"equipid", sword}, {"uptype", "gold"}}}});

  // Stages can't be skipped: the two other kinds were refused on this same sword just before.
  const Json holy = ask(gamer, "/suitup", {{"equipid", sword}, {"uptype", "normal"}});
  EXPECT_EQ(holy.at("equip").at("QZID"), kHolySword);
  EXPECT_EQ(countOf(gamer, kMaterial), 80);
  expectRefused(gamer, {{"/suitup", {{"equipid", sword}, {"uptype", "normal"}}}});

  // Failed attempts use up material too, so the stock is filled for several of them.
  for (const int material : item::kSuitMaterials) server->grant(gamer.name, material, 1000);
  Json answer;
  // The answer starts as null, is a text after a failure and an object after success. ask() lets
  // the text through because it has no "error" field, so a failed upgrade isn't taken for a
  // refusal.
  for (int tries = 0; tries < 30 && !answer.is_object(); ++tries) {
    answer = ask(gamer, "/suitup", {{"equipid", sword}, {"uptype", "bright"}});
    if (answer.is_string()) {
      EXPECT_EQ(answer, "升级失败,材料已消耗");
    }
  }
  EXPECT_EQ(answer.at("equip").at("QZID"), kHolySword + 1);
  // Once the bright kind is reached, the piece can't be turned to the dark one.
  expectRefused(gamer, {{"/suitup", {{"equipid", sword}, {"uptype", "dark"}}}});
}

}  // namespace
}  // namespace vaxo::server
