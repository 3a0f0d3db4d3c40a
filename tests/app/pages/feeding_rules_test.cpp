#include "app/pages/pets/feeding_rules.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/config/config.h"
#include "app/model/qz_manager.h"
#include "engine/core/resources.h"

namespace vaxo {
namespace {

/// Every level from 1 on needs 100 experience, but level 35, which needs 400.
std::vector<std::int64_t> table() {
  std::vector<std::int64_t> needs(139, 100);
  needs[34] = 400;
  return needs;
}

/// A pet is read with the help of the baked tables.
class FeedingRules : public testing::Test {
 protected:
  Resources resources{Resources::defaultRoot()};
  QZManager qz;
};

Pet petAt(int level, std::int64_t exp, std::int64_t nxtexp, int qzid = 20001) {
  return Pet(*Json::parse(fmt::format(R"({{"GUID": "p", "QZID": {}, "level": {}, "exp": {},
                                           "nxtexp": {}}})",
                                      qzid, level, exp, nxtexp)));
}

TEST_F(FeedingRules, ThePreviewWalksTheTableAndStopsWhereItEnds) {
  const struct {
    int level;
    std::int64_t exp, nxtexp, pending;
    std::vector<std::int64_t> cache;
    int shownLevel;
    std::string label;
    double percent;
  } cases[] = {
      // Below the requirement the level stays, with the sum against it.
      {35, 100, 400, 200, table(), 35, "经验: 300/400", 75},
      // Exactly the requirement stays at the level with a full bar; any more is the next level.
      {35, 100, 400, 300, table(), 35, "经验: 400/400", 100},
      {35, 100, 400, 301, table(), 36, "经验: 1/100", 1},
      // Beyond every requirement up to level 139.
      {35, 0, 400, 1'000'000, table(), 140, "宠物已满级", 100},
      // Nothing pending shows the pet as it is.
      {35, 100, 400, 0, table(), 35, "经验: 100/400", 25},
      // A requirement of 1 or less is full, and the walk stops at a missing entry.
      {20, 0, 1, 0, table(), 20, "宠物已满级", 100},
      {20, 0, 100, 500, {100, 100}, 20, "经验: 500/500", 100},
  };
  for (const auto& c : cases) {
    const Pet pet = petAt(c.level, c.exp, c.nxtexp);
    const auto preview = feeding::previewExp(pet, c.pending, c.cache);
    EXPECT_EQ(preview.level, c.shownLevel) << c.pending;
    EXPECT_EQ(feeding::expText(preview, feeding::shownMaxLevel(pet.QZID)), c.label) << c.pending;
    EXPECT_DOUBLE_EQ(feeding::expPercent(preview, pet, 140), c.percent) << c.pending;
  }
}

TEST_F(FeedingRules, TheSpecialPetsBandIsTheNextWall) {
  EXPECT_EQ(feeding::bandOf(9).token, item::kMagatamaYue);
  EXPECT_EQ(feeding::bandOf(9).min, 50);
  EXPECT_EQ(feeding::bandOf(10).token, item::kMagatamaTao);
  EXPECT_EQ(feeding::bandOf(119).lv, 119);
  EXPECT_EQ(feeding::bandOf(120).lv, 9);
  EXPECT_EQ(feeding::meatMaxLevel(MMRBPETQZID), 120);
  EXPECT_EQ(feeding::shownMaxLevel(MMRBPETQZID), 140);
}

}  // namespace
}  // namespace vaxo
