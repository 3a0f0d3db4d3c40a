#pragma once

#include <cstdint>
#include <string>

namespace vaxo {

class Player;

/// Seconds until the next free hunt; 0 or less once it is due.
std::int64_t huntCooldownLeft(const Player& player);

struct FullBags {
  bool equipment = false;
  /// Without room for a pet the player is sent to the pet bag rather than hunting.
  bool pets = false;
};

FullBags fullBagsOf(const Player& player);

/// What to ask before a free hunt; empty when there is nothing to ask.
std::string freeHuntQuestion(FullBags full);
/// What to ask before a hunt for diamonds.
std::string paidHuntQuestion(FullBags full, std::int64_t cooldownLeft);

/// Opens the pet bag, with a pointer at the button that enlarges it.
void sendToPetBag();
/// In the new-user guide, leads on from the hunt to the pet tab.
void guideToPetTab();

}  // namespace vaxo
