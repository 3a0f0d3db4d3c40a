/*
 * Sorts items into kinds of trade and supplies the rows, texts and sale amounts that go with each.
 * exchangeKind decides first, and its answer selects the introduction. Rows come from fixed
 * tables, apart from those of the permit pieces, which are read from a server's answer. Pet pieces
 * are looked up in QZManager, while chests and keys have a table of pairs here.
 */
#include "app/pages/equipment/exchange_forms.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/config/item_ids.h"
#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "app/pages/equipment/bag_rules.h"

namespace vaxo {
namespace {

/// Twenty red flags make one activity point.
constexpr std::int64_t kFlagsPerPoint = 20;

// Count and need keep their default of 1, so each row trades one for one.
const std::vector<ExchangeRow> EXCHANGETABLE_30007{
    {.qzid = 30003, .exchange = "EXC_30007_2_30003", .exchangeTen = "EXC_30007_2_30003_10"},
    {.qzid = 30004, .exchange = "EXC_30007_2_30004", .exchangeTen = "EXC_30007_2_30004_10"},
    {.qzid = 30006, .exchange = "EXC_30007_2_30006", .exchangeTen = "EXC_30007_2_30006_10"},
};

// The fields run item, count, need, exchange: the second row gives one 30203 for 5.
const std::vector<ExchangeRow> EXCHANGETABLE_30265{
    {30001, 1, 1, "EXC_30265_2_30001", {}},   {30203, 1, 5, "EXC_30265_2_30203", {}},
    {20198, 1, 60, "EXC_30265_2_20198", {}},  {30402, 1, 200, "EXC_30265_2_30402", {}},
    {20211, 1, 120, "EXC_30265_2_20211", {}}, {20212, 1, 200, "EXC_30265_2_20212", {}},
};

// The last row gives 10000 of 90005 for a single point.
const std::vector<ExchangeRow> EXCHANGETABLE_30313{
    {30001, 1, 2, "EXC_30313_2_30001", {}},
    {30203, 1, 10, "EXC_30313_2_30203", {}},
    {30201, 5, 5, "EXC_30313_2_30201", {}},
    {90005, 10000, 1, "EXC_30313_2_90005", {}},
};

// Each pair is entered twice, once from either side, because the lookup goes by self alone. Both
// entries share a stem; a trade of ten silver pairs is "EXC_30323_30324_10".
const std::array EX_ONE_AND_ONE{
    ChestPair{item::kSilverChest, item::kSilverKey, "银宝箱，用银钥匙打开后可获得大量神秘宝物",
              "EXC_30323_30324_"},
    ChestPair{item::kSilverKey, item::kSilverChest, "银钥匙，可用于打开银宝箱从而获得大量神秘宝物",
              "EXC_30323_30324_"},
    ChestPair{item::kGoldChest, item::kGoldKey, "金宝箱，用金钥匙打开后可获得大量神秘宝物",
              "EXC_30318_30319_"},
    ChestPair{item::kGoldKey, item::kGoldChest, "金钥匙，可用于打开金宝箱从而获得大量神秘宝物",
              "EXC_30318_30319_"},
};

// Null when the item isn't a pet piece.
const PetPieceRow* petPieceRow(int qzid) {
  const auto& qz = QZManager::current();
  const auto index = qz.isInPetPieceTable(qzid);
  return index ? &qz.petPieceTable().at(*index) : nullptr;
}

}  // namespace

// The order decides. The multicolour stone is matched before the expiry test and so stays a gem;
// anything else that has expired is for sale, even if it also has a kind below. The table lookups
// come last.
ExchangeKind exchangeKind(const Player& player, int qzid) {
  switch (qzid) {
    case item::kMulticolourStone:
      return ExchangeKind::kGem;
    default:
      break;
  }
  if (isExpired(player, qzid)) return ExchangeKind::kExpired;
  switch (qzid) {
    case item::kRidingPermitPiece:
      return ExchangeKind::kPermitPieces;
    case item::kMidAutumnItem:
      return ExchangeKind::kFestival;
    case item::kSleepingEgg:
      return ExchangeKind::kSleepingEgg;
    case item::kLostStatue:
      return ExchangeKind::kStatue;
    case item::kRedFlag:
      return ExchangeKind::kFlag;
    case item::kActivityPoints:
      return ExchangeKind::kActivityPoints;
    default:
      break;
  }
  if (petPieceRow(qzid)) return ExchangeKind::kPetPiece;
  if (chestPair(qzid)) return ExchangeKind::kChestOrKey;
  return ExchangeKind::kNone;
}

// An empty result means only that the item has no fixed table. Expiry isn't considered here.
std::vector<ExchangeRow> exchangeRows(int qzid) {
  if (qzid == item::kMulticolourStone) return EXCHANGETABLE_30007;
  if (qzid == item::kMidAutumnItem) return EXCHANGETABLE_30265;
  if (qzid == item::kActivityPoints) return EXCHANGETABLE_30313;
  return {};
}

std::vector<ExchangeRow> permitRows(const Json& answer) {
  std::vector<ExchangeRow> rows;
  for (const Json& row : answer.items()) {
    const auto permit = row["OUT_QZID"].toInt();
    const auto pieces = row["IN_COUNT"].integer();
    const auto exchange = row["EXC"].text();
    // Drops a row without an item, with a need below 1 or with no exchange to call. A missing or
    // smaller OUT_COUNT merely becomes 1.
    if (!permit || !pieces || *pieces < 1 || !exchange || exchange->empty()) continue;
    rows.push_back({*permit,
                    std::max<std::int64_t>(1, row["OUT_COUNT"].integer().value_or(1)),
                    *pieces,
                    *exchange,
                    {}});
  }
  return rows;
}

std::optional<ChestPair> chestPair(int qzid) {
  const auto pair = std::ranges::find(EX_ONE_AND_ONE, qzid, &ChestPair::self);
  if (pair == EX_ONE_AND_ONE.end()) return std::nullopt;
  return *pair;
}

// The kind must be the one that exchangeKind gave for this item: the pet piece and chest cases
// dereference their lookups without a check.
std::string exchangeIntro(ExchangeKind kind, int qzid) {
  switch (kind) {
    case ExchangeKind::kGem:
      return "1个多彩灵石兑换1个圣石\n获得:商城购买,宠物分解";
    case ExchangeKind::kExpired:
      return "过期的活动道具，现在可出售获得活动积分\n积分可用来兑换大量物品哦";
    case ExchangeKind::kPermitPieces:
      return "神秘骑证的组成部分,可用来兑换多种骑证\n获得:商城购买,宠物分解";
    case ExchangeKind::kFestival:
      return "中秋活动物品，可兑换大量物品。\n获得方式：地图掉落、充值赠送";
    case ExchangeKind::kSleepingEgg:
      return "莫名的原因使其陷入沉睡状态的宠物蛋,拿10个未烧尽的炭火可唤醒为[普通]或[高级]宠物"
             "蛋\n获得:30级以上地图掉落";
    case ExchangeKind::kStatue:
      return "雕像内蕴含了玛蕾菲雅的灵气，集齐一定数量可召唤玛蕾菲雅。";
    case ExchangeKind::kFlag:
      return "红旗，可由五角星搭配合成随机物品或宠物(最高可随机开出评分1870装备或4S鲁比)\n获得:"
             "地图掉落";
    case ExchangeKind::kActivityPoints:
      return "活动积分，可兑换大量道具\n获得:圣诞帽、圣诞袜、玫瑰、爱心、传送符、金蛋、银蛋、鞭炮、"
             "灯笼等过期道具出售获得";
    case ExchangeKind::kPetPiece: {
      const PetPieceRow& row = *petPieceRow(qzid);
      const auto& qz = QZManager::current();
      return fmt::format("{},{}个可兑换宠物{}", qz.getNameByQZ(qzid), row.needcount,
                         qz.getNameByQZ(row.outqzid));
    }
    case ExchangeKind::kChestOrKey:
      return chestPair(qzid)->intro;
    case ExchangeKind::kNone:
      break;
  }
  return "这只是个" + QZManager::current().getNameByQZ(qzid);
}

// Other items bring a point each, and holding 0 yields a sale of 0 rather than none. Flags sell in
// whole twenties: 47 held sells 40 for 2 points and leaves 7, while 19 gives none.
std::optional<ExpiredSale> expiredSale(int qzid, std::int64_t held) {
  if (qzid != item::kRedFlag) return ExpiredSale{held, held};
  if (held < kFlagsPerPoint) return std::nullopt;
  const std::int64_t points = held / kFlagsPerPoint;
  return ExpiredSale{points * kFlagsPerPoint, points};
}

}  // namespace vaxo
