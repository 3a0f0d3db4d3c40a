#pragma once

#include "server/core/dice.h"
#include "server/core/moment.h"
#include "server/model/tables.h"

namespace vaxo::server {

/// What the game's operations need besides a role. Every request is one.
struct World {
  const Tables& tables;
  Dice& dice;
  Moment now;
};

}  // namespace vaxo::server
