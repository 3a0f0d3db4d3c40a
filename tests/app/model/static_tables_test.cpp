/*
 * Walks the shipped tables row by row and checks that pictures and armatures exist on disk, that
 * ids in one table resolve in another, and that a few facts the pages rely on hold. Tables are
 * read twice over: directly through StaticTables for the loops, and through QZManager for the
 * lookups the game itself uses. The id or path is added to most failures, since one loop can hit
 * many rows.
 */
#include "app/model/static_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/config/pictures.h"
#include "app/model/qz_manager.h"
#include "engine/core/resources.h"

namespace vaxo {
namespace {

using testing::Contains;

/// Checks the tables that the game ships with.
class StaticTablesTest : public testing::Test {
 protected:
  void expectFile(const std::string& path) const { EXPECT_TRUE(resources.resolve(path)) << path; }

  // An armature lies in a folder of its own name, so the name appears twice in the path.
  void expectArmature(const std::string& folder, const std::string& name) const {
    expectFile(folder + name + "/" + name + ".ExportJson");
  }

  // The assertion leaves this helper before the row is dereferenced, and the caller's loop goes on
  // with the next id. Without a second argument the row must have no type.
  void expectItem(int id, ItemType type = ItemType::Untyped) const {
    ASSERT_TRUE(qz.getInfoByQZ(id)) << id;
    EXPECT_EQ(qz.getInfoByQZ(id)->TYPE, type) << id;
  }

  // Resources comes first because the tables are loaded through it while the members are being
  // constructed.
  Resources resources;
  QZManager qz;
  StaticTables tables = StaticTables::load();
};

TEST_F(StaticTablesTest, EveryPictureAndFigureExists) {
  expectFile(qz.getImageByQZ(0));
  for (const auto& [id, row] : tables.QZDB) {
    // This check is needed beside the file check: getImageByQZ answers an empty picture with the
    // chest, whose file would pass.
    EXPECT_FALSE(row.NAME.empty() || row.ICONIMAGE.empty()) << id;
    expectFile(qz.getImageByQZ(id));
    if (row.TYPE == ItemType::Pet) expectArmature(PET_ARMATURE_BASE_PATH, row.ANIMATIONFOLDER);
  }
  for (const auto& [id, pet] : tables.PET) expectFile(PETTYPEICON(std::to_string(pet.PETTYPE)));
  for (const auto& [id, row] : tables.RIDINGPET) expectFile(PROPERTY_BASE_PATH + row.ICONIMAGE);
  for (const auto& [id, skill] : tables.SKILLS) {
    // Skill pictures are stored as complete paths, unlike the family pictures below, which need
    // the root directory in front.
    expectFile(skill.ICONIMAGE);
    expectFile(skill.STRIMAGE);
  }
  for (const auto& list : {tables.FAMILYSKILL.survival, tables.FAMILYSKILL.battle}) {
    for (const auto& skill : list) expectFile(ROOT_DIRECTORY + skill.image);
  }
  for (const auto& list : {tables.FAMILYPRIVILEGE.bright, tables.FAMILYPRIVILEGE.dark}) {
    for (const auto& privilege : list) expectFile(ROOT_DIRECTORY + privilege.image);
  }
  for (const auto& [id, skin] : tables.RIDDING_PET_SKIN) {
    expectArmature(PLAYER_ANIMATION_BASE_PATH, skin.path);
  }
  for (const auto& [id, look] : tables.PLAYER_ANIMATION) {
    // The two tables must share their ids; at throws for a look without an icon, which fails the
    // test.
    expectFile(tables.ROLE_ICON.at(id));
    expectArmature(PLAYER_ANIMATION_BASE_PATH, look.normal);
    expectArmature(PLAYER_ANIMATION_BASE_PATH, look.ride);
  }
}

TEST_F(StaticTablesTest, EveryReferenceResolves) {
  for (const auto& [id, map] : tables.MAP) {
    expectItem(map.UNLOCKMAP);
    expectItem(map.UNFIGHTTAG);
    for (const int pet : map.PETS) expectItem(pet, ItemType::Pet);
  }
  for (const auto& [id, pet] : tables.PET) {
    expectItem(id, ItemType::Pet);
    for (const auto& skill : pet.SKILLS) EXPECT_TRUE(qz.getSkillInfoByQZ(skill.QZID)) << id;
    // A PETMAP of 0 means that no map is named. Otherwise the link must hold both ways, with the
    // map listing the pet too.
    if (pet.PETMAP != 0) {
      EXPECT_THAT(tables.MAP.at(pet.PETMAP).PETS, Contains(id));
    }
    // A RIDINGTAG of 0 marks a pet without riding data; any other value needs both its item and a
    // skin to draw.
    if (pet.RIDINGTAG != 0) {
      expectItem(pet.RIDINGTAG);
      EXPECT_TRUE(qz.ridingSkin(id)) << id;
    }
  }
  for (const auto& [id, piece] : tables.EQUIPMENT) expectItem(id, ItemType::Equipment);
  for (const auto& [id, permit] : tables.RIDINGPET) {
    expectItem(id, ItemType::Property);
    // A permit leads to its pet, and that pet's riding tag must itself be an item.
    expectItem(tables.PET.at(permit.PETQZID).RIDINGTAG);
  }
  for (const auto& [id, skill] : tables.SKILLS) {
    expectItem(skill.CASTLOW, ItemType::Property);
    expectItem(skill.CASTHIGH, ItemType::Property);
  }
  for (const auto& row : tables.PETPIECETABLE) {
    expectItem(row.inqzid, ItemType::Property);
    expectItem(row.outqzid, ItemType::Pet);
  }
}

TEST_F(StaticTablesTest, HoldWhatThePagesCountOn) {
  // An island's first map is the one with the lowest id, and its unlocking item must be the
  // island's mark. Islands count from 1 but the marks from 0, hence the subtraction.
  for (int island = 1; island <= 7; ++island) {
    EXPECT_EQ(tables.MAP.at(qz.getMapIdList(island).at(0)).UNLOCKMAP,
              item::kIslandMarks.at(island - 1));
  }
  // The handbook's 90 places map to consecutive ids above the base, and each of these pets must
  // name a map.
  for (int bit = 1; bit <= 90; ++bit) {
    EXPECT_NE(tables.PET.at(item::kPetIdBase + bit).PETMAP, 0) << bit;
  }
  expectItem(MMPETQZID, ItemType::Pet);
  expectItem(MMRBPETQZID, ItemType::Pet);
  expectItem(item::kMidAutumnPrize, ItemType::Property);
  EXPECT_EQ(qz.petPieceTable().size(), 6U);
  EXPECT_TRUE(qz.isInPetPieceTable(item::kNationalDayItem));
  EXPECT_EQ(qz.vipExp().size(), 15U);
  // An odd id has a multiple of 2 and an even one 1: 50001 gives 1 + 1, 50002 gives 1 + 0.
  for (const auto& [id, skill] : tables.SKILLS) EXPECT_EQ(skill.MULTIPLE, 1 + id % 2) << id;
}

}  // namespace
}  // namespace vaxo
