#pragma once

#include "server/model/role.h"
#include "server/model/world.h"

namespace vaxo::server {

/// How far a computer-run role has come.
struct Career {
  int level = 1;
  int rebirths = 0;
  /// The suit that it wears whole, which takes the full level.
  Suit suit = Suit::None;
};

/// Gives a bare role the look, talents, equipment and pets of a player with that career. Without
/// rebirths, it is about as strong as the maps of its level recommend.
void liveThrough(Role& role, const Career& career, const World& world);

}  // namespace vaxo::server
