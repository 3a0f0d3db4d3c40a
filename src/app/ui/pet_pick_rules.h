#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/model/pet.h"

namespace vaxo {

class Player;

/// What a pet is picked for.
enum class PetPickMode {
  all,
  /// An arena slot.
  pvp,
  /// The main pet of a fusion, and its helpers.
  mainfuse,
  normalfuse,
  split,
  /// The evolved special pet that a pet's rebirth uses up, and the pet that is reborn.
  pettransmm,
  pettrans,
  familypet,
};

/// The pets that may be picked, in the order in which they are offered. Only the fusion modes and
/// `familypet` leave out those that are `chosen` already.
std::vector<Pet> pickablePets(const Player& player, PetPickMode mode,
                              const std::vector<Guid>& chosen = {});

/// The kinds that a fusion with this main pet can give, by the first fuse family whose base or
/// fused kinds hold it; empty for a kind of no family.
std::span<const int> fuseResults(int mainPet);

/// What the player is told when there is none.
std::vector<std::string> pickRequirements(PetPickMode mode);

}  // namespace vaxo
