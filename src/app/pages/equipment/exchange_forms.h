#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"

/// The kinds of item that are traded rather than used, and the tables of what each trades for.
namespace vaxo {

class Player;

enum class ExchangeKind {
  kGem,
  kExpired,
  kPermitPieces,
  kFestival,
  kSleepingEgg,
  kStatue,
  kFlag,
  kActivityPoints,
  kPetPiece,
  kChestOrKey,
  /// Nothing to trade: the pop-up only tells what it is.
  kNone,
};

/// The kind that the pop-up shows. An expired gem still shows as a gem, but is sold.
ExchangeKind exchangeKind(const Player& player, int qzid);

/// One thing that a panel offers: `count` of `qzid` for `need` of the pop-up's item.
struct ExchangeRow {
  int qzid = 0;
  std::int64_t count = 1;
  std::int64_t need = 1;
  ExchangeId exchange;
  /// Only the multicolour stone trades ten at once.
  ExchangeId exchangeTen;
};

/// The rows of the gem, the festival item and the activity points, in panel order.
std::vector<ExchangeRow> exchangeRows(int qzid);
/// The rows of the riding-permit pieces, as the server lists them. Rows that make no sense are left
/// out.
std::vector<ExchangeRow> permitRows(const Json& answer);

/// A chest or a key, and the other half of its pair.
struct ChestPair {
  int self = 0;
  int other = 0;
  std::string intro;
  /// The exchange's stem, followed by 1 or 10.
  ExchangeId stem;
};
std::optional<ChestPair> chestPair(int qzid);

/// What the introduction of the kind says; a pet piece's names its pet and count.
std::string exchangeIntro(ExchangeKind kind, int qzid);

/// How many items an expired item's sale takes, and the points it brings; none when too few.
struct ExpiredSale {
  std::int64_t sold = 0;
  std::int64_t points = 0;
};
std::optional<ExpiredSale> expiredSale(int qzid, std::int64_t held);

}  // namespace vaxo
