#pragma once

#include "server/rule_book.h"

namespace vaxo::server {

/// A fight of an event, by the form's `activity`: the dark pet of the defend war, the two holiday
/// bosses, for free or for diamonds, and the frog king's statue.
Json fightEventBoss(Request& request);

}  // namespace vaxo::server
