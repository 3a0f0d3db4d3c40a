#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "faults/proxied_game.h"

namespace vaxo {

inline const std::string kVeteran = "逐风旅人";

/// One thing that the veteran sets out to do, by real taps.
struct Errand {
  std::string name;
  /// Starts from any tab with no dialog open, and tells whether the game announced a success.
  /// `tries` counts the earlier attempts. It throws `DriverError` when a control is not there.
  std::function<bool(ProxiedGame&, int tries)> attempt;
  /// Whether it was done, by the role as the server stored it before and after.
  std::function<bool(const Json& before, const Json& after)> happened;
};

/// A fight, a hunt, a sale, a purchase, a gift claimed from the mailbox, and one errand on each
/// later page: an intensified piece, a forge offer, the VIP gift, a pet skill and a welfare map.
std::vector<Errand> errands();

/// Closes whatever dialogs an attempt or a login has left open.
void closeDialogs(ProxiedGame& game);

}  // namespace vaxo
