#include "server/rules/friends.h"

#include "server/model/stats.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

Json friendRecord(const Role& role, const Tables& tables) {
  Json record{{"rid", std::to_string(role.id)},
              {"urid", std::to_string(role.id)},
              {"name", role.name},
              {"rein", role.reincarnation},
              {"lv", role.level},
              {"vip", role.vip},
              {"face", role.roleImageId},
              {"cval", combatPower(statsOf(role, tables))}};
  if (!role.fid.empty()) record["family"] = role.familyName;
  return record;
}

Json listFriends(Request& request) {
  const auto friends = request.role.features.read<Friends>();
  Json records = Json::array();
  for (const RoleId id : friends.ids) {
    records.push_back(friendRecord(request.roles.view(id), request.tables));
  }
  return records;
}

}  // namespace

void addFriendRules(RuleBook& rules) { rules.add("/role/friends/ls", listFriends); }

}  // namespace vaxo::server
