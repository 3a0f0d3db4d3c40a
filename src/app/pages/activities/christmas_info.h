#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/model/reward_entry.h"

/// The Christmas event's data, as the server sends it.
namespace vaxo {

inline constexpr int kChristmasOffers = 8;

struct ChristmasExchangeEntry {
  int QZID = 0;
  std::int64_t COUNT = 0;
  std::int64_t NEED = 0;
  std::optional<ExchangeId> API;
};

struct ChristmasInfoRecord {
  int rewardqzid = 0;
  std::int64_t rewardcount = 0;
  std::optional<ExchangeId> rewardapi;
  int exchangeqzid = 0;
  /// Whether the data had offers at all.
  bool hasExchange = false;
  /// By position 1 to 8, from 0.
  std::array<std::optional<ChristmasExchangeEntry>, kChristmasOffers> exchange;
};

/// Offers come as a list or as a record keyed by their positions as text.
ChristmasInfoRecord readChristmasInfo(const Json& answer);

/// "x50k" for 50000; up to 10000 in full.
std::string offerCount(std::int64_t count);

}  // namespace vaxo
