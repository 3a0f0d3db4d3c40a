/*
 * Checks the rules of the forge and the exchange pop-ups: what a refresh costs, which pieces may
 * be smelted, how a typed target score is read, and how items are counted, sold and exchanged.
 * Pieces are made from small JSON records and then changed field by field, so a row varies just
 * what it tests. Bad input has to be clamped, refused or left out.
 */
#include "app/model/model_fixture.h"
#include "app/pages/equipment/exchange_forms.h"
#include "app/pages/equipment/forge_auto_refresh.h"
#include "app/pages/equipment/item_counts.h"
#include "app/pages/equipment/smelt_rules.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::Optional;

using ForgeRules = ModelTest;

TEST_F(ForgeRules, FireSeedsFollowQualityAndLevelAndHoldAnyQualityWithinTheTable) {
  struct Case {
    int quality;
    int level;
    std::int64_t cost;
  };
  // The cost steps up just past level 20, from 4 to 15. Quality is held within the table: 6 costs
  // what 5 does, and -3 is charged like 0.
  const Case cases[] = {{0, 20, 4},   {0, 21, 15}, {3, 40, 52}, {5, 99, 178},
                        {6, 99, 178}, {-3, 10, 4}, {1, 1, 8},   {4, 140, 134}};
  Equipment piece(json(R"({"QZID": 10001})"));
  for (const Case& each : cases) {
    piece.quality = each.quality;
    piece.level = each.level;
    EXPECT_EQ(fireSeedCost(piece), each.cost) << "case " << &each - cases;
  }
}

TEST_F(ForgeRules, EachModeTakesOnlyItsUnlockedBagPiecesLowestQualityFirst) {
  Player& role = build();
  const auto setPiece = [&](const std::string& guid, int quality, int strength, bool locked) {
    Equipment piece(json(R"({"QZID": 10101})"));
    piece.id = guid;
    piece.quality = quality;
    piece.strengthlevel = strength;
    piece.lock = locked;
    role.equips.put(guid, piece);
  };
  // Walks over a copy, because erasing from the role's own list while iterating it would upset the
  // loop. The bag has to be empty so that only the pieces below can be candidates.
  for (const Equipment& piece : std::vector(role.equips.begin(), role.equips.end())) {
    role.equips.erase(piece.id);
  }
  setPiece("orange", 4, 0, false);
  setPiece("white", 0, 0, false);
  setPiece("strong", 2, 3, false);
  setPiece("god", 5, 0, false);
  setPiece("locked", 1, 0, true);
  setPiece("worn", 1, 0, false);
  role.position[0] = "worn";

  // The normal mode takes unstrengthened pieces below quality 5, the other mode strengthened ones
  // or those of quality 5. "locked" and "worn" fit the first by their values but are held back by
  // the lock and the position.
  EXPECT_THAT(smeltCandidates(role, false), ElementsAre("white", "orange"));
  EXPECT_THAT(smeltCandidates(role, true), ElementsAre("strong", "god"));
}

TEST_F(ForgeRules, ATargetScoreIsDigitsAloneAndSaturates) {
  EXPECT_THAT(parseScore("0"), Optional(0));
  EXPECT_THAT(parseScore("1870"), Optional(1870));
  // A number too long for 64 bits becomes the largest one instead of wrapping round or being
  // refused. Signs, blanks and full-width digits are refused.
  EXPECT_THAT(parseScore("99999999999999999999999"),
              Optional(std::numeric_limits<std::int64_t>::max()));
  for (const char* refused : {"", " 12", "1 2", "12 ", "12a", "-5", "+5", "１２"}) {
    EXPECT_EQ(parseScore(refused), std::nullopt) << refused;
  }
}

TEST_F(ForgeRules, CountsAndSalesReadAsThePopUpsShowThem) {
  EXPECT_EQ(countForm(9999), "x9999");
  EXPECT_EQ(countForm(10000), "x10k");
  EXPECT_EQ(countForm(10999), "x10k");

  using Sale = std::pair<std::int64_t, std::int64_t>;
  const auto sale = [](int qzid, std::int64_t held) {
    const auto found = expiredSale(qzid, held);
    // No sale is turned into a pair of zeros, so the comparisons can use one type.
    return found ? Sale(found->sold, found->points) : Sale();
  };
  // This item sells in lots of 20 for a point each: of 45, 40 go for 2 points and 5 stay. With 19
  // there is no lot and so no sale.
  EXPECT_EQ(sale(30315, 45), Sale(40, 2));
  EXPECT_EQ(sale(30315, 20), Sale(20, 1));
  EXPECT_EQ(expiredSale(30315, 19), std::nullopt);
  EXPECT_EQ(sale(30205, 7), Sale(7, 7));
}

TEST_F(ForgeRules, OnlyWellFormedPermitRowsAreOffered) {
  const auto rows = permitRows(json(R"([
    {"OUT_QZID": 31041, "IN_COUNT": 40, "OUT_COUNT": 1, "EXC": "EXC_30302_2_31041"},
    {"OUT_QZID": 31042, "IN_COUNT": -1, "EXC": "EXC_30302_2_31042"},
    {"OUT_QZID": "31043", "IN_COUNT": "80", "EXC": "EXC_30302_2_31043"},
    {"IN_COUNT": 40, "EXC": "EXC_X"}, "row", {"OUT_QZID": 31044, "IN_COUNT": 10}])"));
  // The first and third rows stay. The others have a negative need, no OUT_QZID, no object at all,
  // or no EXC. Numbers may come as strings, and a missing OUT_COUNT means 1.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].need, 40);
  EXPECT_EQ(rows[1].qzid, 31043);
  EXPECT_EQ(rows[1].count, 1);
  EXPECT_TRUE(permitRows(json(R"({"OUT_QZID": 31041})")).empty());
}

}  // namespace
}  // namespace vaxo
