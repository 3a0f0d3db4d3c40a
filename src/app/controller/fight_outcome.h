#pragma once

#include <optional>

#include "app/controller/fight_log.h"

/// What the player is told and shown once a fight is over, whatever page is on show.
namespace vaxo {

/// Shows the notices of a fight, which was won when there are `rewards`, and returns the lines
/// that the log gets for them.
LogLines announceOutcome(const std::optional<Rewards>& rewards);

/// Leads from a won rebirth fight through its cut-scene back to the hub.
void celebrateRebirth();
/// The end of that road: shows the hub, and there one notice after another.
void announceRebirth();

/// Shows the special pet's card when it is among the rewards.
void revealSpecialPetAmong(const Rewards& rewards);

}  // namespace vaxo
