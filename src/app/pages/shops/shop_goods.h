#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace vaxo {

/// What the shop takes as money.
struct ShopCurrency {
  /// As answers name it.
  std::string_view key;
  std::string_view icon;
  std::string_view name;
  int qzid = 0;
};

/// An amount of one item that the shop offers.
struct ShopGoods {
  std::string id;
  std::optional<int> QZID;
  std::int64_t COUNT = 1;
  /// Null for a currency that the shop doesn't know.
  const ShopCurrency* MONEY = nullptr;
  /// The price of the whole amount.
  std::int64_t TOTAL = 0;
  /// The picture of its discount; empty without one.
  std::string badge;

  bool costsDiamonds() const;
};

/// The goods of an answer's map that are on offer, in its order.
std::vector<ShopGoods> readOffer(const Json& goods);

/// A price as its button shows it.
std::string priceTitle(std::int64_t total);

}  // namespace vaxo
