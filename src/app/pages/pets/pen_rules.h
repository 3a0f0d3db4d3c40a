#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/model/player.h"

/// The rules of the pet pen that need no screen.
namespace vaxo {

/// The places that a pet can be sent to from the pen, by the `pos` of "changePet".
enum class TeamPosition { kRiding = 0, kFight1 = 1, kFight2 = 2 };

/// Nothing for a pet that rests or only fights in the arena.
std::optional<TeamPosition> teamPositionOf(const Player& player, const Guid& pet);
/// Why the pet can't take that position, unless it can.
std::optional<std::string> refusalFor(const Player& player, const Pet& pet, TeamPosition position);

/// Every pet, in the order of the pet tab.
std::vector<Pet> getPetArray(const Player& player);

/// The pets that are unlocked and in no slot, which the server takes for a sale or an exchange.
struct SparePets {
  int count = 0;
  bool anyHighLevel = false;
  bool anyTopGrade = false;
};

/// Of one kind, or of all.
SparePets sparePets(const Player& player, std::optional<int> qzid = {});

inline constexpr int kPetsPerCertificate = 30;
/// Whether pets of this kind can be traded for their riding certificate just now.
bool tradesForCertificate(const Player& player, int qzid);

}  // namespace vaxo
