#pragma once

#include <cstdint>

#include "server/model/role.h"

// The special pet grows by magatama: below level 120 each tenth level is a wall that only a
// magatama level-up breaks, and the magatama fed on the way shape its growth.
namespace vaxo::server {

inline constexpr int kSpecialPetFullLevel = 120;

/// The wall at `lv`, which `least` to `most` magatama of kind `token` must have been fed to break.
/// The counts are of all the tokens of that kind fed so far.
struct MagatamaBand {
  int lv = 0;
  int token = 0;
  int least = 0;
  int most = 0;
};

/// The band whose wall is the next one at or above the pet's level.
const MagatamaBand& bandOf(const Pet& pet);

/// The pet's count of the magatama of this kind; null for an id that is no magatama.
int* fedCount(Pet& pet, int token);

/// The highest level that experience alone takes the pet to.
int levelCap(const Pet& pet);

/// Experience beyond the cap is lost. Returns the levels gained.
int gainExpUpTo(Pet& pet, std::int64_t exp, int cap);

}  // namespace vaxo::server
