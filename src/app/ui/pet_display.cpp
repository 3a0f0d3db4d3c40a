/*
 * Writes a pet's values into text and picture nodes found by name below a layout. The `showPet`
 * functions keep nothing between calls, so they can run in any order and again for another pet.
 * `shownSlot` and `slotBadge` work as a pair: the first settles on one slot, the second turns it
 * into a picture. `showPetSkills` also reads the player's skills and the skill table from `app`,
 * so it needs a player.
 */
#include "app/ui/pet_display.h"

#include "app/config/pictures.h"
#include "app/my_app.h"
#include "app/ui/controls.h"
#include "engine/core/numbers.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace vaxo {
namespace {

constexpr int kElementsShown = 2;
constexpr int kSkillsShown = 3;
constexpr int kMostStars = 5;

/// Layouts count their nodes from 1.
template <class T>
T& nth(Node& layout, const std::string& prefix, int index) {
  // Callers count from 0: index 0 with "Pet_Star_" finds "Pet_Star_1".
  return controlIn<T>(layout, prefix + std::to_string(index + 1));
}

}  // namespace

std::optional<PetSlot> shownSlot(const Player& player, const Guid& pet) {
  // An empty id would equal an empty `onfightpet1` and pass for a fighting pet.
  if (pet.empty()) return std::nullopt;
  // Tested before `slotOf`, so a pet that fights and also holds another slot shows as fighting.
  if (pet == player.onfightpet1) return PetSlot::kFight1;
  if (pet == player.onfightpet2) return PetSlot::kFight2;
  return player.slotOf(pet);
}

std::string slotBadge(std::optional<PetSlot> slot) {
  if (slot == PetSlot::kFight1) return PETSTATEICON("first");
  if (slot == PetSlot::kFight2) return PETSTATEICON("second");
  if (slot == PetSlot::kRiding) return PETSTATEICON("ride");
  if (slot == PetSlot::kArena1) return PETSTATEICON("pvpfight1");
  if (slot == PetSlot::kArena2) return PETSTATEICON("pvpfight2");
  // No slot compares unequal to all the slots above and ends here.
  return PETSTATEICON("rest");
}

void showPetName(Node& layout, const Pet& pet) {
  auto& name = controlIn<Label>(layout, "Pet_Name");
  name.setText(pet.name);
  name.setColor(REIN_TXT_COLOR(pet.rein));
  controlIn<Sprite>(layout, "Pet_Type").setImage(PETTYPEICON(std::to_string(pet.petType)));
}

void showPetAttributes(Node& layout, const Pet& pet) {
  controlIn<Label>(layout, "Pet_Hp").setText(numberText(pet.hp));
  controlIn<Label>(layout, "Pet_Att").setText(numberText(pet.att));
  controlIn<Label>(layout, "Pet_Def").setText(numberText(pet.def));
  controlIn<Label>(layout, "Pet_Dex").setText(numberText(pet.dex));
}

void showPetGrowthGrades(Node& layout, const Pet& pet) {
  controlIn<Sprite>(layout, "Pet_Eva_Hp").setImage(SQUALITYICON(pet.growthHpEva));
  controlIn<Sprite>(layout, "Pet_Eva_Att").setImage(SQUALITYICON(pet.growthAttEva));
  controlIn<Sprite>(layout, "Pet_Eva_Def").setImage(SQUALITYICON(pet.growthDefEva));
  controlIn<Sprite>(layout, "Pet_Eva_Dex").setImage(SQUALITYICON(pet.growthDexEva));
}

void showPetElements(Node& layout, const Pet& pet) {
  // The loop reads the first two entries without a check, so the list must hold at least two.
  const auto elements = pet.getNPList();
  for (int i = 0; i < kElementsShown; ++i) {
    nth<Label>(layout, "Pet_Element_", i).setText(std::to_string(elements[i].val));
    nth<Sprite>(layout, "Pet_Element_Icon_", i).setImage(SNPICON(elements[i].key));
  }
}

void showPetStars(Node& layout, const Pet& pet) {
  for (int i = 0; i < kMostStars; ++i) {
    // With 3 stars, places 0 to 2 get the first picture and 3 and 4 the second. More than 5 stars
    // look like 5.
    nth<Sprite>(layout, "Pet_Star_", i)
        .setImage(ROOT_DIRECTORY + (i < pet.petStar ? "pets_016.png" : "pets_015.png"));
  }
}

void showPetSkills(Node& layout, const Pet& pet, const std::string& noSkillImage) {
  const auto skills = pet.getSkills(app->player->skills);
  for (int i = 0; i < kSkillsShown; ++i) {
    // A place past the pet's last skill gets no row, and a skill may lack a row or an icon; all
    // three cases end in `noSkillImage`. A pet with one skill shows its icon and two free places.
    // Skills after the third aren't shown.
    const SkillRow* row = i < std::ssize(skills) ? app->qz.getSkillInfoByQZ(skills[i]) : nullptr;
    nth<Sprite>(layout, "Pet_Skill_", i)
        .setImage(row && !row->ICONIMAGE.empty() ? row->ICONIMAGE : noSkillImage);
  }
}

}  // namespace vaxo
