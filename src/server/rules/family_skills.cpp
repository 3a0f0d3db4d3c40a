#include "server/rules/family_skills.h"

#include <algorithm>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rules/family_access.h"
#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

constexpr int kDailyDonations = 3;
constexpr std::int64_t kDonation = 100;
constexpr std::int64_t kRefreshPrice = 500;
/// A role below this VIP level must keep a reserve of diamonds after it gives.
constexpr int kFreeDonorVip = 4;
constexpr std::int64_t kDonorReserve = 1500;

/// The family shop's currency, which each donation earns.
constexpr int kMemberPoints = 30210;

/// Today's donations, forgotten at the day's end.
struct Donations {
  static constexpr auto kKey = "donations";

  int left = kDailyDonations;

  VAXO_JSON_MEMBERS(Donations, left)
};

/// Funds for the skill's next level.
std::int64_t skillPrice(int level) { return 500 * static_cast<std::int64_t>(level + 1); }

/// The templates of a kind as the tables list them: "life" for survival, "fight" for battle.
const Json& skillTemplates(const Tables& tables, const std::string& kind) {
  const Json& all = tables.raw("FAMILYSKILL");
  if (kind == "life") return all.at("survival");
  require(kind == "fight", kBadRequest);
  return all.at("battle");
}

const Json* findSkill(const Tables& tables, int skill) {
  for (const char* kind : {"life", "fight"}) {
    for (const Json& each : skillTemplates(tables, kind)) {
      if (each.value("skill", 0) == skill) return &each;
    }
  }
  return nullptr;
}

/// An effect of `step` percent for each level, of which the member enjoys up to its own level.
Json effect(double step, int level, const Membership& member) {
  const int enjoyed = std::min(level, member.level);
  return {{"cur", step * level}, {"my", step * enjoyed}, {"effectlv", enjoyed}};
}

Json skillEntry(const Json& skill, const Family& family, const Membership& member) {
  const int id = skill.value("skill", 0);
  const int level = family.skillLevel(id);
  Json entry{{"skill", id}, {"lv", level}};
  if (level < kHighestFamilyLevel) entry["next"] = skillPrice(level);
  entry.update(effect(skill.value("step", 0.0), level, member));
  return entry;
}

/// Raises what has grown past its level's need, up to the highest level.
template <class Standing>
void grow(Standing& standing, std::int64_t exp) {
  standing.exp += exp;
  while (standing.level < kHighestFamilyLevel && standing.exp >= standing.expForNextLevel()) {
    standing.exp -= standing.expForNextLevel();
    ++standing.level;
  }
}

Json listSkills(Request& request) {
  const FamilySeat seat = requireFamilyRank(request);
  const auto member = request.role.features.read<Membership>();
  Json entries = Json::array();
  for (const Json& skill : skillTemplates(request.tables, request.form.text("type"))) {
    entries.push_back(skillEntry(skill, seat.family, member));
  }
  return entries;
}

Json raiseSkill(Request& request) {
  FamilySeat seat = requireFamilyRank(request, FamilyRank::Leader, "族长才能升级技能哦！");
  const int id = request.form.integer("skill");
  const Json* skill = findSkill(request.tables, id);
  require(skill != nullptr, kBadRequest);
  Family& family = seat.family;
  const int level = family.skillLevel(id);
  require(level < kHighestFamilyLevel, "技能已满级啦");
  require(family.money >= skillPrice(level), "家族资金不足");

  family.money -= skillPrice(level);
  family.skills[id] = level + 1;
  saveFamily(request, request.role.sid, family);
  return skillEntry(*skill, family, request.role.features.read<Membership>());
}

Json donate(Request& request) {
  FamilySeat seat = requireFamilyRank(request);
  Role& role = request.role;
  auto& donations = role.today.of<Donations>();
  require(donations.left > 0, "你今日的贡献次数用完了哦");
  require(role.vip >= kFreeDonorVip || role.dcoin >= kDonorReserve,
          "钻石数量大于1500才能向家族贡献！");
  pay(role, {item::kDiamonds, kDonation}, request.tables);

  --donations.left;
  grantRegardless(role, {kMemberPoints, kDonation}, request);
  auto& member = role.features.of<Membership>();
  member.donate += kDonation;
  grow(member, kDonation);
  seat.family.money += kDonation;
  grow(seat.family, kDonation);
  saveFamily(request, role.sid, seat.family);
  // Named like the refresh's answer. An answer with nothing in it would read as a lost one.
  return {{"donate", donations.left}};
}

Json refreshDonations(Request& request) {
  requireFamilyRank(request);
  Role& role = request.role;
  auto& donations = role.today.of<Donations>();
  require(donations.left <= 0, "你今日还有贡献次数，用完再来刷新吧");
  pay(role, {item::kDiamonds, kRefreshPrice}, request.tables);
  donations.left = kDailyDonations;
  return {{"donate", donations.left}};
}

}  // namespace

int donationsLeft(const Role& role) { return role.today.read<Donations>().left; }

Json guardEffects(const Family& family, const Membership& member, const Tables& tables) {
  const Json& privileges = tables.raw("FAMILYPRIVILEGE");
  const char* fairy = family.fairy == kDarkFairy ? "dark" : "bright";
  Json effects = Json::array();
  for (const Json& privilege : privileges.at(fairy)) {
    Json entry = effect(privilege.value("step", 0.0), family.level, member);
    entry.erase("effectlv");
    entry["guard"] = privilege.value("guard", 0);
    effects.push_back(std::move(entry));
  }
  return effects;
}

void addFamilySkillRules(RuleBook& rules) {
  rules.add("/familyskilllist", listSkills);
  rules.add("/familyskillup", raiseSkill);
  rules.add("/familymemberdonate", donate);
  rules.add("/familyDonateRefresh", refreshDonations);
}

}  // namespace vaxo::server
