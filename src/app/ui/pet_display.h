#pragma once

#include <optional>
#include <string>

#include "app/model/player.h"

/// What the pet cells and pages show alike. Each function fills the nodes below `layout` that
/// content/layouts/pets/parts.libsonnet names.
namespace vaxo {

class Node;

/// The slot that a pet is shown in. Of several, a fighting slot comes first and the arena last.
std::optional<PetSlot> shownSlot(const Player& player, const Guid& pet);
/// The badge of a slot, or of a resting pet.
std::string slotBadge(std::optional<PetSlot> slot);

/// The name in its rebirth colour, and the type icon.
void showPetName(Node& layout, const Pet& pet);
/// Health, attack, defence and agility.
void showPetAttributes(Node& layout, const Pet& pet);
/// The grade of each attribute's growth.
void showPetGrowthGrades(Node& layout, const Pet& pet);
/// The two strongest elements.
void showPetElements(Node& layout, const Pet& pet);
void showPetStars(Node& layout, const Pet& pet);
/// Three skill icons, with `noSkillImage` in the free places.
void showPetSkills(Node& layout, const Pet& pet, const std::string& noSkillImage);

}  // namespace vaxo
