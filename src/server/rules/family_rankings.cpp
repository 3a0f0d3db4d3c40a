// The three rankings of a server's families. Each entry carries only the value of its ranking.

#include <algorithm>

#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

struct Standing {
  const Family* family;
  std::int64_t value;
  /// Orders equal values.
  std::int64_t tieBreak = 0;
};

/// All the experience that the family has ever gained.
std::int64_t honourOf(const Family& family) {
  Family start = family;
  std::int64_t honour = family.exp;
  for (start.level = 1; start.level < family.level; ++start.level) {
    honour += start.expForNextLevel();
  }
  return honour;
}

Json rankFamilies(Request& request) {
  const std::string& type = request.form.text("type");
  require(type == "honor" || type == "pvp" || type == "money", kBadRequest);
  const std::string& sid = request.role.sid;
  const auto families = familiesOf(request, sid);

  std::vector<Standing> standings;
  for (const Family& family : families) {
    if (type == "honor") {
      standings.push_back({&family, honourOf(family)});
    } else if (type == "money") {
      standings.push_back({&family, family.money});
    } else {
      // The arena ranking shows the members; their prestige orders families of one size.
      const auto members = familyMembers(request, sid, family.fid);
      std::int64_t prestige = 0;
      for (const RoleId id : members) prestige += request.roles.view(id).honor;
      standings.push_back({&family, static_cast<std::int64_t>(members.size()), prestige});
    }
  }
  std::ranges::stable_sort(standings, std::greater(), [](const Standing& each) {
    return std::pair(each.value, each.tieBreak);
  });

  const std::string field = type == "pvp" ? "members" : type;
  Json entries = Json::array();
  for (const Standing& each : standings) {
    entries.push_back({{"fid", each.family->fid},
                       {"name", each.family->name},
                       {"lv", each.family->level},
                       {field, each.value}});
  }
  return entries;
}

}  // namespace

void addFamilyRankingRules(RuleBook& rules) { rules.add("/familyranklist", rankFamilies); }

}  // namespace vaxo::server
