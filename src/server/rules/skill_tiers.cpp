// The role's pet skills: raising a skill's tier, and choosing the skills that a pet takes.

#include <algorithm>
#include <limits>

#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/model/stats.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kTopTier = 10;
/// A skill that the role hasn't learnt counts as this tier.
constexpr int kFirstTier = 1;
/// A pet takes one skill for every this many levels.
constexpr int kLevelsPerSkill = 10;
constexpr std::size_t kSkillsPerPet = 3;

Json raiseSkillTier(Request& request) {
  Role& role = request.role;
  require(request.form.flag("ugad"), kBadRequest);
  const int qzid = request.form.integer("qzid");
  const Json& skill = request.tables.row("SKILLS", qzid);
  const int tier = role.skills.contains(qzid) ? role.skills.at(qzid) : kFirstTier;
  require(tier < kTopTier, "技能已经满级");

  const Json& cost = request.tables.row("SKILLSCONSUME", tier + 1);
  const std::int64_t multiple = skill.value("MULTIPLE", 1);
  pay(role, {skill.at("CASTLOW").get<int>(), cost.at("lowcount").get<std::int64_t>() * multiple},
      request.tables);
  pay(role, {skill.at("CASTHIGH").get<int>(), cost.at("highcount").get<std::int64_t>() * multiple},
      request.tables);
  role.skills[qzid] = tier + 1;
  return {{"skill", skillRecord(role, qzid)}};
}

/// The ids of the `skills` field, which are template ids separated by ";", in slot order.
std::vector<int> readSkillIds(const Form& form) {
  std::vector<int> ids;
  for (const std::string& part : form.list("skills")) {
    const auto id = parseInteger(part);
    require(id && *id > 0 && *id <= std::numeric_limits<int>::max(), kBadRequest);
    ids.push_back(static_cast<int>(*id));
  }
  return ids;
}

Json setPetSkills(Request& request) {
  Role& role = request.role;
  Pet& pet = role.pet(request.form.text("guid"));
  const std::vector<int> skills = readSkillIds(request.form);
  const std::size_t allowed =
      std::min(kSkillsPerPet, static_cast<std::size_t>(pet.level / kLevelsPerSkill));
  require(skills.size() <= allowed, "宠物等级太低，学习不了技能");

  const Json& offered = request.tables.row("PET", pet.qzid).at("SKILLS");
  const int grade = gradeValue(pet);
  for (const int skill : skills) {
    const auto needed = offered.find(std::to_string(skill));
    require(needed != offered.end(), "这个宠物学不了此技能");
    require(needed->get<double>() <= grade, "宠物成长太低，不能学习此技能");
  }

  pet.skills = skills;
  for (const int skill : skills) role.skills.try_emplace(skill, kFirstTier);
  return petRecord(role, pet, request.tables);
}

}  // namespace

void addSkillTierRules(RuleBook& rules) {
  rules.add("/skillUpGrade", raiseSkillTier);
  rules.add("/setpetsk", setPetSkills);
}

}  // namespace vaxo::server
