#pragma once

#include <string>

#include "server/model/family.h"
#include "server/rule_book.h"

namespace vaxo::server {

/// How a fight between two families went.
struct FamilyClash {
  std::string winner;
  std::string loser;
  /// As the report page reads it: `win` and `lost`, each with its members' kills and damage.
  Json report;
};

/// The members of the two families fight duels, front rows first: the winner of each stays on
/// with the life it has left, and the family whose members all fall has lost. The defender's
/// leader brings the guard pet, if the family has one.
FamilyClash fightFamilies(const Call& call, const std::string& sid, const Family& challenger,
                          const Family& defender, const std::string& kind);

}  // namespace vaxo::server
