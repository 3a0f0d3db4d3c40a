/*
 * Picks a pet's skills from the grades that the table row of its kind asks for, keeps the few with
 * the highest demands and makes sure that the owner knows them too.
 */
#include "server/model/pet_skills.h"

#include <algorithm>

#include "server/model/stats.h"

namespace vaxo::server {

namespace {

constexpr std::size_t kSkillsPerPet = 3;

}  // namespace

std::vector<int> skillsOpenTo(int kind, int grade, const Tables& tables) {
  // Keyed by the needed grade in descending order, so the most demanding skill comes first. With
  // skills that need 10, 40 and 70 and a grade of 50, the result is the skill for 40, then the one
  // for 10.
  std::map<int, int, std::greater<>> byGrade;
  for (const auto& [skill, needed] : tables.row("PET", kind).at("SKILLS").items()) {
    // Skills that need the same grade share one entry, and the one visited last replaces the
    // others. The ids are text keys in the table, and `std::stoi` throws on one that isn't a
    // number.
    if (needed <= grade) byGrade[needed] = std::stoi(skill);
  }
  std::vector<int> skills;
  skills.reserve(byGrade.size());
  for (const auto& [needed, skill] : byGrade) skills.push_back(skill);
  return skills;
}

void teachBestSkills(Role& owner, Pet& pet, int level, const Tables& tables) {
  pet.skills = skillsOpenTo(pet.qzid, gradeValue(pet), tables);
  // Without `std::min`, a pet with fewer than three open skills would be padded with skill id 0.
  pet.skills.resize(std::min(pet.skills.size(), kSkillsPerPet));
  // `try_emplace` leaves a skill that the owner already has at its present level, be it higher or
  // lower than `level`.
  for (const int skill : pet.skills) owner.skills.try_emplace(skill, level);
}

}  // namespace vaxo::server
