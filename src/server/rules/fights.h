#pragma once

#include "server/fight/simulation.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {

// What the rules of every kind of fight share.

/// A fight that the role's client is going to play. The time that takes doesn't count as time away.
fight::Outcome stageFight(Request& request, const fight::Team& own, const fight::Team& enemy);

/// The answer to a fight request. It lists the rewards only after a win.
Json fightAnswer(const fight::Outcome& outcome, const fight::Team& enemy, const Rewards& rewards);

/// The seconds since the last call in which the role was not fighting on a screen; 0 while they
/// are less than a minute, which is then left to add up with what follows.
std::int64_t takeTimeAway(Request& request);

/// The percentage of fights that the role wins on its map, from a sample of them.
int measureWinRate(const Role& role, const World& world);

/// Tells the server when the role has passed a round level since it had `levelBefore`.
void announceLevel(const Request& request, int levelBefore);

}  // namespace vaxo::server
