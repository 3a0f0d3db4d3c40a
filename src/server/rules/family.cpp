#include "server/rules/family.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/rules/family_store.h"
#include "server/rules/family_warehouse.h"
#include "server/rules/family_welfare.h"

namespace vaxo::server {
namespace {

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS families (
    sid TEXT NOT NULL,
    fid TEXT NOT NULL,
    state TEXT NOT NULL,
    PRIMARY KEY (sid, fid));
)";

/// A record without `fid` tells the client that the role has no family.
Json describeOwnFamily(Request& request) {
  const Role& role = request.role;
  const auto conversation = familyConversation(role);
  if (!conversation) return {};
  const auto families = familiesOf(request, role.sid);
  const auto family = std::ranges::find(families, role.fid, &Family::fid);
  if (family == families.end()) return {};

  const auto member = role.features.read<Membership>();
  return {{"fid", family->fid},
          {"name", family->name},
          {"fairy", family->fairy},
          {"manor", family->manor},
          {"anno", family->anno},
          {"familylv", family->level},
          {"familyexp", family->exp},
          {"familyexpnxt", family->expForNextLevel()},
          {"money", family->money},
          {"cval", family->cval},
          {"rank", family - families.begin() + 1},
          {"chatroom", *conversation},
          {"right", member.right},
          {"memberlv", member.level},
          {"memberexp", member.exp},
          {"memberexpnxt", member.expForNextLevel()},
          {"storeget", warehouseTakesLeft(role, request.now)},
          {"timemanor", welfareTimes(role, request.now)}};
}

}  // namespace

std::optional<std::string> familyConversation(const Role& role) {
  if (role.fid.empty()) return std::nullopt;
  return fmt::format("family-{}-{}", role.sid, role.fid);
}

void addFamilyRules(RuleBook& rules) {
  rules.addSchema(kSchema);
  rules.add("/familyinfo", describeOwnFamily);
}

}  // namespace vaxo::server
