/*
 * Reads the two sides of a finished fight and prepares their members for display. Shares need the
 * side's total first, so totalDamage() comes before damageShare(), while sorting by kills is
 * independent of both.
 */
#include "app/pages/family/family_fight_report.h"

#include <algorithm>
#include <cmath>

#include "engine/core/numbers.h"

namespace vaxo {
namespace {

FamilyFightSide readSide(const Json& json) {
  FamilyFightSide side{.name = json["name"].text().value_or(""),
                       .lv = json["lv"].toInt().value_or(1)};
  for (const Json& member : json["memberdata"].items()) {
    side.memberdata.push_back({.name = member["name"].text().value_or(""),
                               .kill = member["kill"].integer().value_or(0),
                               .damge = member["damge"].integer().value_or(0)});
  }
  return side;
}

}  // namespace

FamilyFightReport FamilyFightReport::read(const Json& json) {
  return {.win = readSide(json["win"]), .lost = readSide(json["lost"])};
}

// Not a stable sort: A with 2 kills, B with 2 and C with 5 become C, B, A, because C trades places
// with A. A library sort could order the ties differently.
void sortByKills(std::vector<FamilyMemberResult>& members) {
  // Written as i + 1 < size() because size() - 1 would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < members.size(); ++i) {
    for (std::size_t j = i + 1; j < members.size(); ++j) {
      if (members[j].kill > members[i].kill) std::swap(members[i], members[j]);
    }
  }
}

std::int64_t totalDamage(const std::vector<FamilyMemberResult>& members) {
  std::int64_t total = 0;
  for (const FamilyMemberResult& member : members) total += member.damge;
  return total;
}

std::string damageShare(std::int64_t damage, std::int64_t total) {
  // A side without damage divides by 1 instead of 0.
  const double divisor = total > 0 ? static_cast<double>(total) : 1;
  // Rounds to two decimals: 1 of 3 gives 3333.33, rounded to 3333, and so 33.33.
  const double share = std::round(static_cast<double>(damage) / divisor * 100 * 100) / 100;
  return numberText(std::clamp(share, 0.0, 100.0)) + "%";
}

}  // namespace vaxo
