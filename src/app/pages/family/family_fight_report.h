#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace vaxo {

/// One member's part in a family fight.
struct FamilyMemberResult {
  std::string name;
  std::int64_t kill = 0;
  std::int64_t damge = 0;
};

struct FamilyFightSide {
  std::string name;
  int lv = 1;
  std::vector<FamilyMemberResult> memberdata;
};

/// The outcome of a manor fight or of a family fight, as the server kept it.
struct FamilyFightReport {
  static FamilyFightReport read(const Json& json);

  FamilyFightSide win;
  FamilyFightSide lost;
};

/// Puts the best killers first by exchanges of places, in the order that players know from the
/// report: equal kill counts are never exchanged with each other directly.
void sortByKills(std::vector<FamilyMemberResult>& members);

std::int64_t totalDamage(const std::vector<FamilyMemberResult>& members);

/// The member's share of the side's damage, such as "12.5%".
std::string damageShare(std::int64_t damage, std::int64_t total);

}  // namespace vaxo
