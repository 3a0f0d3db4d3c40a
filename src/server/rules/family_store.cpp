/*
 * Keeps each family as one JSON state in the database, while membership is kept on the roles
 * themselves. Reading a server's families founds the computer-run ones if it has none, and a
 * lookup by id goes through that step first. Callers change their own copy of a family and must
 * save it for the change to last.
 */
#include "server/rules/family_store.h"

#include <algorithm>

#include "server/residents/resident_families.h"
#include "server/residents/residents.h"
#include "server/store/sql.h"

namespace vaxo::server {

std::vector<Family> familiesOf(const Call& call, const std::string& sid) {
  std::vector<Family> families;
  auto rows = query(call.db, "SELECT state FROM families WHERE sid = ? ORDER BY fid", sid);
  while (rows.executeStep()) families.push_back(Json::parse(rows.getColumn(0).getString()));
  // Having no rows is the only sign of a new server, so the founded families are saved at once and
  // later calls find them.
  if (families.empty()) {
    families = residentFamilies();
    for (const Family& family : families) saveFamily(call, sid, family);
  }
  // Level comes first because exp is only the progress within a level: level 5 with 10 exp beats
  // level 4 with 900.
  std::ranges::stable_sort(families, std::greater(),
                           [](const Family& each) { return std::pair(each.level, each.exp); });
  return families;
}

std::optional<Family> findFamily(const Call& call, const std::string& sid, const std::string& fid) {
  if (fid.empty()) return std::nullopt;
  familiesOf(call, sid);  // founds the computer-run families on a server's first sight
  auto rows = query(call.db, "SELECT state FROM families WHERE sid = ? AND fid = ?", sid, fid);
  if (!rows.executeStep()) return std::nullopt;
  return Json::parse(rows.getColumn(0).getString()).get<Family>();
}

// Overwrites the whole state, so save a copy that is still current.
void saveFamily(const Call& call, const std::string& sid, const Family& family) {
  execute(call.db, "REPLACE INTO families (sid, fid, state) VALUES (?, ?, ?)", sid, family.fid,
          Json(family).dump());
}

void dissolveFamily(const Call& call, const std::string& sid, const std::string& fid) {
  execute(call.db, "DELETE FROM families WHERE sid = ? AND fid = ?", sid, fid);
}

std::vector<RoleId> familyMembers(const Call& call, const std::string& sid,
                                  const std::string& fid) {
  // The computer-run members are settled on first sight of the server, like everyone else's rivals.
  residentsOf(call, sid);
  std::vector<RoleId> members = call.roles.onServer(sid);
  // The role's fid alone decides membership. Erasing keeps the order of onServer.
  std::erase_if(members, [&](RoleId id) { return call.roles.view(id).fid != fid; });
  return members;
}

void enrol(Role& role, const Family& family, const char* right) {
  role.fid = family.fid;
  role.familyName = family.name;
  // Assigning a whole new standing also resets level and donations from an earlier family.
  role.features.of<Membership>() = {.right = right};
}

void release(Role& role) {
  role.fid.clear();
  role.familyName.clear();
  role.features.of<Membership>() = {};
}

}  // namespace vaxo::server
