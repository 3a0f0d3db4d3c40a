#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "faults/errand_steps.h"

namespace vaxo {

/// One thing that the veteran sets out to do, by real taps.
struct Errand {
  std::string name;
  /// Starts from any tab with no dialog open, and tells whether the game announced a success.
  /// `tries` counts the earlier attempts. It throws `DriverError` when a control is not there.
  std::function<bool(ProxiedGame&, int tries)> attempt;
  /// Whether it was done, by the role as the server stored it before and after.
  std::function<bool(const Json& before, const Json& after)> happened;
};

/// A fight, a hunt, a sale, a purchase, a gift claimed from the mailbox, and one errand or more on
/// each later page, through to a new life.
std::vector<Errand> errands();

/// The errands of the gift, draw, shop and family pages, in the order that they are run.
std::vector<Errand> pageErrands();
/// Last of all, since they take the role out of its family and back to the first level.
std::vector<Errand> lastErrands();

/// Closes whatever dialogs an attempt or a login has left open.
void closeDialogs(ProxiedGame& game);

}  // namespace vaxo
