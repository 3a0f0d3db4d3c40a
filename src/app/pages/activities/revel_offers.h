#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"

/// The seven-day shop's offers, one for each day, as the server sends them.
namespace vaxo {

class QZManager;

struct RevelOffer {
  /// The end of the offer's day, in milliseconds.
  std::int64_t TIME = 0;
  /// The price of one purchase: the first entry is the one shown and charged.
  Rewards INPUT;
  Rewards OUTPUT;
};

std::vector<RevelOffer> readRevelOffers(const Json& answer);

/// The first offer whose day is still running.
std::optional<std::size_t> todaysOffer(const std::vector<RevelOffer>& offers, std::int64_t now);

/// An entry of `OUTPUT` that the item table knows.
struct ShownGoods {
  RewardEntry entry;
  std::string name;
  std::string icon;
};

/// Today's panel shows the first known entry, a day cell the last.
std::optional<ShownGoods> todaysGoods(const RevelOffer& offer, const QZManager& qz);
std::optional<ShownGoods> dayCellGoods(const RevelOffer& offer, const QZManager& qz);

/// "15000" becomes "1.5w"; up to 10000 a count is written in full.
std::string revelCount(std::int64_t count);

/// What the confirmation of a purchase names. Nothing when a template is missing or unnamed.
struct RevelPurchase {
  int goodsId = 0;
  std::string goodsName;
  std::int64_t count = 0;
  std::string currencyName;
  std::int64_t price = 0;
};
std::optional<RevelPurchase> revelPurchase(const RevelOffer& offer, const QZManager& qz);

}  // namespace vaxo
