/*
 * Turns the right stored with a role into a comparable rank and admits or refuses family requests
 * by it. Rules first call requireFamilyRank for the caller's own family and rank, and then
 * requireFellowMember when they change another member.
 */
#include "server/rules/family_access.h"

#include "server/core/form.h"
#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

std::string_view usualRefusal(FamilyRank least) {
  return least == FamilyRank::Leader ? "只有族长才能这样做" : "只有族长和长老才能这样做";
}

}  // namespace

FamilyRank rankOf(const Role& role) {
  const std::string right = role.features.read<Membership>().right;
  if (right == kLeader) return FamilyRank::Leader;
  if (right == kElder) return FamilyRank::Elder;
  // Whatever is neither of the two named rights, an empty one included, counts as a plain member.
  return FamilyRank::Member;
}

FamilySeat requireFamilyRank(Request& request, FamilyRank least, std::string_view refusal) {
  const Role& role = request.role;
  auto family = findFamily(request, role.sid, role.fid);
  require(family.has_value(), kNoFamily);
  const FamilyRank rank = rankOf(role);
  require(rank >= least, refusal.empty() ? usualRefusal(least) : refusal);
  return {std::move(*family), rank};
}

Role& requireFellowMember(Request& request, std::string_view target) {
  const auto id = parseInteger(target);
  require(id.has_value(), kNotFellow);
  // Roles of any server are in one store: the server and the family must both match.
  Role& fellow = request.roles.edit(*id);
  const Role& role = request.role;
  // Without the empty check, two roles of one server that both have no family would compare as
  // fellows.
  require(!role.fid.empty() && fellow.sid == role.sid && fellow.fid == role.fid, kNotFellow);
  return fellow;
}

}  // namespace vaxo::server
