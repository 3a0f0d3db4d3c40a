/*
 * Derives what the handbook shows of a pet, and whether a riding certificate is usable, from
 * static rows and the player. The functions keep no state; lookups go through the current
 * `QZManager`, and a missing row yields false or "未知".
 */
#include "app/pages/pets/hand_book_rules.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "app/model/pet.h"
#include "app/model/player.h"
#include "app/model/qz_manager.h"

namespace vaxo {
namespace {

/// Map ids start here; a smaller one means the pet is caught nowhere.
constexpr int kFirstMap = 1000;
constexpr std::size_t kShownElements = 2;

}  // namespace

bool isCertificateUsable(const Player& player, int certificate) {
  if (player.getProertyNumByQZID(certificate) > 0) return true;
  const RidingPetRow* row = QZManager::current().getRindingInfoByQz(certificate);
  const PetRow* pet = row ? QZManager::current().getPetInfo(row->PETQZID) : nullptr;
  // A tag of 0 marks a pet that can't be ridden, so it is never looked up.
  return pet && pet->RIDINGTAG != 0 && player.chkQzExist(pet->RIDINGTAG);
}

std::vector<LearnableSkill> handBookSkills(const PetRow& pet) {
  // Sorted as a copy; skills of equal growth keep the table's order.
  std::vector<LearnableSkill> skills = pet.SKILLS;
  std::ranges::stable_sort(skills, std::ranges::greater(), &LearnableSkill::growth);
  if (skills.size() > kHandBookSkills) skills.resize(kHandBookSkills);
  return skills;
}

std::vector<std::pair<std::string_view, int>> leadingElements(const PetRow& pet) {
  std::vector<std::pair<std::string_view, int>> elements{
      {"npoe", pet.NPOE}, {"npoo", pet.NPOO}, {"npof", pet.NPOF}, {"npow", pet.NPOW}};
  // On a tie the order above decides: points of 3, 5, 5 and 1 give npoo, then npof.
  std::ranges::stable_sort(elements, std::ranges::greater(),
                           &std::pair<std::string_view, int>::second);
  elements.resize(kShownElements);
  return elements;
}

std::string skillRequirement(double growth) {
  return fmt::format("宠物总评价达到{}级方可学习", growthGrade(std::max(growth, 0.0)));
}

std::string catchMapName(int mapId) {
  if (mapId < kFirstMap) return "未知";
  const MapRow* map = QZManager::current().getMapConfig(mapId);
  return map ? map->MAPNAME : "未知";
}

}  // namespace vaxo
