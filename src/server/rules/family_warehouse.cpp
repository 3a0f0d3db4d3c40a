// The family warehouse: the leader buys batches with the family's funds, and the other members
// take them for themselves a few times a day.

#include "server/rules/family_warehouse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "server/model/family.h"
#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rules/family_access.h"
#include "server/rules/family_store.h"
#include "server/store/sql.h"

namespace vaxo::server {
namespace {

// The primary key lets setStock's REPLACE overwrite a row instead of adding a second one. Stock is
// counted in batches, not in single items.
constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS family_warehouses (
    sid TEXT NOT NULL,
    fid TEXT NOT NULL,
    tag TEXT NOT NULL,
    stock INTEGER NOT NULL,
    PRIMARY KEY (sid, fid, tag));
)";

// One batch on sale: buying adds one to its stock, and taking grants `count` items of `qzid`.
struct Goods {
  const char* tag;
  int qzid;
  std::int64_t count;
  /// In family funds, before the discount of the family's level.
  std::int64_t price;
};

constexpr std::array kGoods{
    Goods{"1", item::kPetMeat, 50, 3000},    Goods{"2", item::kIntensifyStone, 10, 5000},
    Goods{"3", item::kFireSeed, 20, 4000},   Goods{"4", item::kHealingWing, 5, 2000},
    Goods{"5", item::kColourStone, 3, 8000}, Goods{"6", item::kLuckyCoin, 5, 10000},
};

/// What the warehouse has kept of the takes of one member.
struct WarehouseTakes {
  static constexpr auto kKey = "warehouse";

  // `taken` holds only for the day in `day`. On another day it counts as zero, so nothing has to
  // reset it at midnight.
  int day = 0;
  int taken = 0;

  VAXO_JSON_MEMBERS(WarehouseTakes, day, taken)
};

/// Larger families buy cheaper: 30% off from level 4, half from level 9.
std::int64_t priceAt(const Goods& goods, int familyLevel) {
  // The higher level is tested first, or level 9 would stop at 30% off. Multiplying before
  // dividing keeps the integer arithmetic right: 3000 * 7 / 10 is 2100, whereas 7 / 10 alone would
  // be 0.
  if (familyLevel >= 9) return goods.price / 2;
  if (familyLevel >= 4) return goods.price * 7 / 10;
  return goods.price;
}

// The reference points into the constant table, so it stays valid after the request. An unknown
// tag is refused.
const Goods& goodsOf(const Request& request) {
  const std::string& tag = request.form.text("tag");
  const auto found = std::ranges::find(kGoods, tag, &Goods::tag);
  require(found != kGoods.end(), kBadRequest);
  return *found;
}

std::int64_t stockOf(const Call& call, const std::string& sid, const std::string& fid,
                     const Goods& goods) {
  auto row =
      query(call.db, "SELECT stock FROM family_warehouses WHERE sid = ? AND fid = ? AND tag = ?",
            sid, fid, goods.tag);
  // A batch that was never bought has no row, which reads as a stock of 0.
  return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

// Stores an absolute number, not a change, so callers read the stock first and pass the new total.
void setStock(const Call& call, const std::string& sid, const std::string& fid, const Goods& goods,
              std::int64_t stock) {
  execute(call.db, "REPLACE INTO family_warehouses (sid, fid, tag, stock) VALUES (?, ?, ?, ?)", sid,
          fid, goods.tag, stock);
}

/// A member's allowance grows every two member levels.
int dailyTakes(const Role& role) { return 1 + (role.features.read<Membership>().level + 1) / 2; }

Json listGoods(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  Json list = Json::array();
  // Goods without stock are listed too, with a LEFTCOUNT of 0, so the leader can see what to buy
  // and at what price.
  for (const Goods& goods : kGoods) {
    list.push_back({{"TAG", goods.tag},
                    {"QZID", goods.qzid},
                    {"COUNT", goods.count},
                    {"LEFTCOUNT", stockOf(request, request.role.sid, seat.family.fid, goods)},
                    {"PRICE", priceAt(goods, seat.family.level)}});
  }
  return list;
}

Json buyGoods(Request& request) {
  FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader, "只有族长才能购买仓库商品");
  const Goods& goods = goodsOf(request);
  Family& family = seat.family;
  // The price is worked out once, so the sum checked is the sum charged. For the first goods a
  // family of level 4 needs 2100 in funds.
  const std::int64_t price = priceAt(goods, family.level);
  require(family.money >= price, "你的家族资金不足");

  family.money -= price;
  saveFamily(request, request.role.sid, family);
  const std::string& sid = request.role.sid;
  // Each request buys a single batch, whatever number of items it holds.
  setStock(request, sid, family.fid, goods, stockOf(request, sid, family.fid, goods) + 1);
  return Json::object();
}

Json takeGoods(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  // This must precede the check of the takes left: that count is 0 for a leader, who would
  // otherwise be told that the day's takes are used up.
  require(seat.rank != FamilyRank::Leader, "族长不可以领取仓库商品");
  const Goods& goods = goodsOf(request);
  Role& role = request.role;
  require(warehouseTakesLeft(role, request.now) > 0, "你今日可领取次数不足！");
  const std::int64_t stock = stockOf(request, role.sid, seat.family.fid, goods);
  require(stock > 0, "家族库存不足，请等待族长购买");

  setStock(request, role.sid, seat.family.fid, goods, stock - 1);
  auto& takes = role.features.of<WarehouseTakes>();
  // warehouseTakesLeft only reads past an old day and leaves the record as it is. The record has
  // to start afresh here before it is counted up, or earlier takes would be charged to today.
  if (takes.day != request.now.day()) takes = {.day = request.now.day()};
  ++takes.taken;
  grant(role, {{goods.qzid, goods.count}}, request);
  return Json::object();
}

}  // namespace

int warehouseTakesLeft(const Role& role, Moment now) {
  if (rankOf(role) == FamilyRank::Leader) return 0;
  const auto takes = role.features.read<WarehouseTakes>();
  const int taken = takes.day == now.day() ? takes.taken : 0;
  // The takes are stored apart from the membership, so leaving a family resets the level but not
  // what was taken today. The allowance can then drop below the takes, and the floor turns, say, 2
  // - 4 into 0.
  return std::max(0, dailyTakes(role) - taken);
}

void addFamilyWarehouseRules(RuleBook& rules) {
  // stockOf and setStock need this table, so its schema is registered along with the rules that
  // use them.
  rules.addSchema(kSchema);
  rules.add("/familywarehouse", listGoods);
  rules.add("/familywarehousebuy", buyGoods);
  rules.add("/familywarehouseget", takeGoods);
}

}  // namespace vaxo::server
