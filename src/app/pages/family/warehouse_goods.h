#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace vaxo {

/// One of the family warehouse's goods: a batch of an item, its stock and its price.
struct WarehouseGoods {
  static WarehouseGoods read(const Json& json);

  /// Names the goods to the server.
  std::optional<std::string> TAG;
  std::optional<int> QZID;
  /// Items in one batch.
  std::int64_t COUNT = 0;
  /// Batches in stock.
  std::int64_t LEFTCOUNT = 0;
  /// Family funds for one batch.
  std::optional<std::int64_t> PRICE;
};

/// What the leader's purchases cost at the family's level: "", "7折" or "5折".
std::string_view warehouseDiscount(int familyLevel);
/// The badge of that discount, or nothing below it.
std::optional<std::string> warehouseDiscountBadge(int familyLevel);

}  // namespace vaxo
