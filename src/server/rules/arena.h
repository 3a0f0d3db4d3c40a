#pragma once

#include <vector>

#include "server/rule_book.h"

namespace vaxo::server {

/// Everyone who has a rank on the server, residents included, the first rank first.
std::vector<const Role*> standings(const Call& call, const std::string& sid);

struct Duel {
  /// The fight answer for the challenger's client.
  Json answer;
  bool won = false;
  /// The stone coins that the rival lost.
  std::int64_t robbed = 0;
};

/// Fights a rival with both sides' arena pets. A win takes a tenth of the rival's stone coins, and
/// its rank when that is the better one. Refuses a rival that is under protection.
Duel duel(Request& request, RoleId rivalId);

}  // namespace vaxo::server
