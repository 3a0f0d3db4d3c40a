// Creating and fetching the role, and spending its talent points.

#include <algorithm>

#include "server/model/names.h"
#include "server/model/newcomer.h"
#include "server/model/records.h"
#include "server/rule_book.h"
#include "server/rules/events.h"
#include "server/rules/mail.h"
#include "server/rules/messages.h"

namespace vaxo::server {
namespace {

Json fetchRole(Request& request) { return roleRecord(request.role, request.tables); }

// Answers with the strings "true" and "false", not JSON booleans. The lookup for a holder of the
// name is made under the session's sid.
Json checkName(Visit& visit) {
  const std::string& name = visit.form.text("name");
  const bool usable = isRoleName(name) && !visit.roles.named(name, visit.session.sid);
  return {{"result", usable ? "true" : "false"}};
}

// Gives the whole of kFullElement to exactly one field. Equal bounds hold a field that is present
// to that amount and an absent one counts 0, so the final sum refuses both none and two.
void chooseElement(Role& role, const Form& form) {
  const auto points = [&form](const char* key) {
    return form.has(key) ? form.integer(key, kFullElement, kFullElement) : 0;
  };
  role.npoe = points("npoe");
  role.npoo = points("npoo");
  role.npof = points("npof");
  role.npow = points("npow");
  require(role.npoe + role.npoo + role.npof + role.npow == kFullElement, kBadRequest);
}

// Takes a Visit, as checkName does, because there is no role to act on yet. An account may have
// one role for each sid.
Json createRole(Visit& visit) {
  const std::string& name = visit.form.text("playername");
  const int pet = visit.form.integer("pet");
  const int look = visit.form.integer("imageId", kFirstLook, kLastLook);
  require(std::ranges::count(kStartingPets, pet) == 1, kBadRequest);
  require(isRoleName(name), "此角色名不能使用,请重新输入");
  require(!visit.roles.ofAccount(visit.session.account, visit.session.sid), "你已经创建过角色了");

  Role& role = visit.roles.create(visit.session.account, visit.session.sid, name);
  role.roleImageId = look;
  chooseElement(role, visit.form);
  equipNewcomer(role, pet, visit);
  showEvents(role, visit);
  welcomeNewcomer(visit, role.id);
  announce(visit, role, {"欢迎 [@@] 带着 [@@] 踏上冒险之旅！", {name, visit.tables.pet(pet).name}});
  return roleRecord(role, visit.tables);
}

Json spendTalentPoints(Request& request) {
  Role& role = request.role;
  constexpr int kFarTooMany = 1'000'000;
  // The lower bound stops a negative entry from paying for extra points elsewhere; the upper one
  // keeps the sum of the four at 4,000,000 or less, far from overflow.
  const auto points = [&](const char* key) { return request.form.integer(key, 0, kFarTooMany); };
  const Attributes plan{points("vit"), points("str"), points("sta"), points("spd")};
  require(plan.sum() > 0, "你还没有加天赋点!!!");
  require(plan.sum() <= role.skillpoints, "天赋点不足");

  // Points move from the free pool into the base attributes: with 10 free, 3 on vit and 2 on str
  // leave 5.
  role.skillpoints -= plan.sum();
  role.basevit += plan.vit;
  role.basestr += plan.str;
  role.basesta += plan.sta;
  role.basespd += plan.spd;
  return scalarRecord(role, request.tables);
}

}  // namespace

void addRoleRules(RuleBook& rules) {
  rules.add("/role", fetchRole);
  rules.add("/chkname", checkName);
  rules.add("/newrole", createRole);
  rules.add("/addpoint", spendTalentPoints);
}

}  // namespace vaxo::server
