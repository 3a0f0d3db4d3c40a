#pragma once

#include <array>

#include "server/model/role.h"
#include "server/model/world.h"

namespace vaxo::server {

/// A role has one of four looks, and all its element points in one element.
inline constexpr int kFirstLook = 900;
inline constexpr int kLastLook = 903;
inline constexpr int kFullElement = 10;

/// The earth, water, wind and fire spirits, of which a new role picks one.
inline constexpr std::array kStartingPets{20046, 20047, 20048, 20049};

/// Gives a new role what the new-user guide walks through: talent points to spend, a weapon to put
/// on and a pet to send into the fight. Its first hunt is ready at once.
void equipNewcomer(Role& role, int pet, const World& world);

/// Makes a new role the late-game one that a file in samples/ describes.
void growIntoSample(Role& role, const Json& sample, const World& world);

}  // namespace vaxo::server
