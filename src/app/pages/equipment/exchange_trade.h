#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/model/reward_entry.h"

namespace vaxo {

class Owner;

/// One request of the item exchange pop-up.
struct Trade {
  /// Asked before it is sent; without one it is sent at once.
  std::string question;
  ExchangeId exchange;
  std::string header = "兑换成功!!!";
  /// Whether the pop-up closes afterwards: when the count read before the trade, less this, is
  /// below 1.
  std::int64_t used = 1;
  /// The trade may bring the special pet, whose card is then shown.
  bool revealsSpecialPet = false;
};

/// What happens to the pop-up once the role has been fetched again after a trade, whether or not
/// that fetch succeeded. It is dropped with the pop-up.
using AfterTrade = std::function<void(bool closes)>;

/// Asks on behalf of `asker`, sends, tells the gains and fetches the role. The answer belongs to
/// the session, so its notices are shown even after the pop-up has closed.
void runTrade(const Owner& asker, const Trade& trade, std::int64_t held, AfterTrade after);

/// Sells the item, an expired event item, for activity points; `whole` when nothing is left then.
void sellExpiredItem(int qzid, bool whole, AfterTrade after);

}  // namespace vaxo
