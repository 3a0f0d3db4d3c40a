/*
 * Writes small tables into a temporary folder and checks what QZManager's lookups make of them.
 * The fixture first gives every table an empty object, because the first lookup loads the whole
 * set and fails if one is absent; each case then overwrites those it needs before asking. The
 * manager is not handed the Resources object, yet depends on it to find the files, so that object
 * has to live as long as the lookups.
 */
#include "app/model/qz_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QZManagerTest : public testing::Test {
 protected:
  QZManagerTest() {
    for (const char* name :
         {"QZDB", "MAP", "PET", "EQUIPMENT", "PVPREWARD", "RIDINGPET", "PETEXP", "SKILLS",
          "SKILLSCONSUME", "FAMILYSKILL", "FAMILYPRIVILEGE", "PETPIECETABLE", "RIDDING_PET_SKIN",
          "PLAYER_ANIMATION", "ROLE_ICON", "VIPEXP", "VIPGET"}) {
      table(name, "{}");
    }
  }

  // Overwriting works although qz is built earlier, since the manager reads no table before its
  // first lookup.
  void table(std::string_view name, std::string_view json) const {
    folder.write(fmt::format("db/{}.json", name), json);
  }

  // The order matters: resources is built from the folder's path, so the folder must be
  // constructed first, and it is destroyed last.
  TempFolder folder;
  Resources resources{folder.path()};
  QZManager qz;
};

TEST_F(QZManagerTest, TheTypeChoosesTheIconFolderAndAnythingElseIsAMysteryChest) {
  // The rows share one picture name, so the folder in the result depends on TYPE alone. Row 1 has
  // no TYPE.
  table("QZDB", R"({
    "1": {"ICONIMAGE": "a.png", "NAME": "石币"}, "2": {"TYPE": 1, "ICONIMAGE": "a.png"},
    "3": {"TYPE": 2, "ICONIMAGE": "a.png"}, "4": {"TYPE": 3, "ICONIMAGE": "a.png"},
    "5": {"TYPE": 4, "ICONIMAGE": "a.png"}, "6": {"TYPE": 3}})");

  EXPECT_EQ(qz.getImageByQZ(1), "VAXO_ALL/UI_RE/a.png");
  EXPECT_EQ(qz.getImageByQZ(2), "VAXO_ALL/icons/equipment/a.png");
  EXPECT_EQ(qz.getImageByQZ(3), "VAXO_ALL/icons/pets/a.png");
  EXPECT_EQ(qz.getImageByQZ(4), "VAXO_ALL/icons/items/a.png");
  // Three ways to end at the chest: a type that is not known, a row without a picture, and an id
  // without a row.
  for (const int id : {5, 6, 7}) {
    EXPECT_EQ(qz.getImageByQZ(id), "VAXO_ALL/icons/items/Chest_LevelUp.png");
    EXPECT_EQ(qz.getNameByQZ(id), "神秘物品");
  }
  EXPECT_EQ(qz.getNameByQZ(1), "石币");
  EXPECT_THAT(qz.getPetList(), ElementsAre(3));
}

// Islands are numbered from 1 to 7 and matched to maps by name. The table names 2001 before 1021
// to show that the result is sorted by id, and map 2101, without an island name, appears nowhere.
TEST_F(QZManagerTest, AnIslandListsItsMapsInOrder) {
  table("MAP", R"({"2001": {"MAPISLANDNAME": "伊甸园"}, "1001": {"MAPISLANDNAME": "南岛"},
                   "1021": {"MAPISLANDNAME": "伊甸园"}, "2101": {}})");

  EXPECT_THAT(qz.getMapIdList(1), ElementsAre(1001));
  EXPECT_THAT(qz.getMapIdList(7), ElementsAre(1021, 2001));
  for (const int island : {0, 2, 8}) EXPECT_THAT(qz.getMapIdList(island), IsEmpty());
}

// Rank is the last place a band covers: ranks 2 to 10 get 20, and 11 falls into the band up to
// 50000. A rank beyond the last band, such as 60000, still gets that band's reward, while 0 gets
// none.
TEST_F(QZManagerTest, ARankGetsTheRewardOfTheFirstBandThatReachesIt) {
  table("PVPREWARD", R"([{"Rank": 1, "Popularity": 30}, {"Rank": 10, "Popularity": 20},
                         {"Rank": 50000, "Popularity": 10, "Money": 7, "Diamond": 3}])");

  for (const auto& [rank, pop] : {std::pair{1, 30}, {2, 20}, {10, 20}, {11, 10}, {60000, 10}}) {
    ASSERT_TRUE(qz.getRewardInfo(rank)) << rank;
    EXPECT_EQ(qz.getRewardInfo(rank)->pop, pop) << rank;
  }
  EXPECT_EQ(qz.getRewardInfo(11)->scoin, 7);
  EXPECT_EQ(qz.getRewardInfo(11)->dcoin, 3);
  EXPECT_FALSE(qz.getRewardInfo(0));
}

TEST_F(QZManagerTest, WhatATableLacksHasADefault) {
  table("PETEXP", R"({"1": 5, "140": 900})");
  table("EQUIPMENT", R"({"1": {}})");
  table("SKILLS", R"({"2": {}})");
  table("ROLE_ICON", R"({"900": "a.png", "901": "b.png"})");
  table("PETPIECETABLE", R"([{"inqzid": 8}, {"inqzid": 9}])");

  EXPECT_EQ(qz.getPetExpByLevel(140), 900);
  // Levels outside the table need 1 experience, not 0, at both ends.
  EXPECT_EQ(qz.getPetExpByLevel(141), 1);
  EXPECT_EQ(qz.getPetExpByLevel(0), 1);
  EXPECT_EQ(qz.getEquipInfo(1)->NAME, "unknow");
  EXPECT_EQ(qz.getEquipInfo(1)->MUTILATTACK, "normal");
  EXPECT_EQ(qz.getSkillInfoByQZ(2)->MULTIPLE, 1);
  EXPECT_EQ(qz.getSkillInfoByQZ(2)->SOUNDTYPE, 1);
  EXPECT_EQ(qz.roleIcon(900), "a.png");
  // No icon id and an unknown one both end at the picture of 901, not at the first row.
  EXPECT_EQ(qz.roleIcon(std::nullopt), "b.png");
  EXPECT_EQ(qz.roleIcon(77), "b.png");
  // The answer is the row's position counted from 0, so 9, in the second row, gives 1.
  EXPECT_EQ(qz.isInPetPieceTable(9), 1U);
  EXPECT_FALSE(qz.isInPetPieceTable(10));
}

TEST_F(QZManagerTest, AMissingTableFailsTheFirstLookupByName) {
  std::filesystem::remove(folder.path() / "db/PETEXP.json");

  // An item lookup fails over a pet table, which shows that the first lookup loads them all. The
  // message uses the manager's own name for the table, not the file's.
  EXPECT_THAT([&] { qz.getInfoByQZ(1); },
              testing::ThrowsMessage<ProgrammingError>("can not load petExpByLevel!"));
}

}  // namespace
}  // namespace vaxo
