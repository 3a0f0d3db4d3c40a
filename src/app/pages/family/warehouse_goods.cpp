/*
 * Reads one goods entry from JSON and picks the leader's discount text and badge by family level.
 * Text and badge share two thresholds, so they change at the same levels.
 */
#include "app/pages/family/warehouse_goods.h"

#include "app/config/config.h"

namespace vaxo {
namespace {

constexpr int kFirstDiscountLevel = 4;
constexpr int kHalfPriceLevel = 9;

}  // namespace

WarehouseGoods WarehouseGoods::read(const Json& json) {
  return {.TAG = json["TAG"].text(),
          .QZID = json["QZID"].toInt(),
          .COUNT = json["COUNT"].integer().value_or(0),
          .LEFTCOUNT = json["LEFTCOUNT"].integer().value_or(0),
          .PRICE = json["PRICE"].integer()};
}

std::string_view warehouseDiscount(int familyLevel) {
  // The higher threshold is tested first, because level 9 would also pass the test for 4.
  if (familyLevel >= kHalfPriceLevel) return "5折";
  return familyLevel >= kFirstDiscountLevel ? "7折" : "";
}

std::optional<std::string> warehouseDiscountBadge(int familyLevel) {
  if (familyLevel >= kHalfPriceLevel) return ROOT_DIRECTORY + "Discount_50.png";
  if (familyLevel >= kFirstDiscountLevel) return ROOT_DIRECTORY + "Discount_70.png";
  return std::nullopt;
}

}  // namespace vaxo
