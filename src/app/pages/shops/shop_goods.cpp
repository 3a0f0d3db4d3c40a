/*
 * Turns the goods of an answer into records that a shop can show and sell. readOffer pairs entries
 * with ids, drops those not on offer and resolves currency and discount against the fixed values
 * here; priceTitle shortens large prices. An unknown currency or discount doesn't drop the entry,
 * but leaves a null pointer or an empty badge.
 */
#include "app/pages/shops/shop_goods.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "app/config/item_ids.h"

namespace vaxo {
namespace {

constexpr std::array<ShopCurrency, 3> CURRENCY_ICON{{
    {"stone", "VAXO_ALL/UI_RE/public_money.png", "石币", item::kStoneCoin},
    {"lucky", "VAXO_ALL/UI_RE/ICON_LuckCoin.png", "来吉币", item::kLuckyCoin},
    {"diamond", "VAXO_ALL/UI_RE/public_diamond.png", "钻石", item::kDiamond},
}};

std::string DISCOUNT_ICON(const std::optional<std::string>& discount) {
  if (discount == "3") return "VAXO_ALL/UI_RE/Discount_30.png";
  if (discount == "5") return "VAXO_ALL/UI_RE/Discount_50.png";
  if (discount == "7") return "VAXO_ALL/UI_RE/Discount_70.png";
  return {};
}

const ShopCurrency* currencyOf(const Json& money) {
  const auto found =
      std::ranges::find(CURRENCY_ICON, money.text().value_or(""), &ShopCurrency::key);
  return found == CURRENCY_ICON.end() ? nullptr : &*found;
}

}  // namespace

bool ShopGoods::costsDiamonds() const { return MONEY && MONEY->qzid == item::kDiamond; }

std::vector<ShopGoods> readOffer(const Json& goods) {
  // A map whose ids count from 1 may arrive as a list.
  auto entries = goods.members();
  // Numbering comes before filtering: if the second of three list items is invalid, the third
  // keeps the id "3", by which a purchase must name it.
  for (const Json& entry : goods.items()) {
    entries.emplace_back(std::to_string(entries.size() + 1), entry);
  }

  std::vector<ShopGoods> offer;
  for (const auto& [id, entry] : entries) {
    if (!entry.isObject() || entry["InValid"].flag()) continue;
    offer.push_back({.id = id,
                     .QZID = entry["QZID"].toInt(),
                     .COUNT = entry["COUNT"].integer().value_or(1),
                     .MONEY = currencyOf(entry["MONEY"]),
                     .TOTAL = entry["TOTAL"].integer().value_or(0),
                     .badge = DISCOUNT_ICON(entry["DISCOUNT"].text())});
  }
  return offer;
}

std::string priceTitle(std::int64_t total) {
  constexpr std::int64_t kWan = 10000;
  // 10000 is still written out, while 15000 becomes 1.5 with the unit. Just above the limit 10001
  // reads 1.0, so the title isn't always the exact price.
  if (total <= kWan) return std::to_string(total);
  return fmt::format("{:.1f}万", static_cast<double>(total) / kWan);
}

}  // namespace vaxo
