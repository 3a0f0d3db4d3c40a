#pragma once

#include <cstdint>

#include "server/model/role.h"

namespace vaxo::server {

inline constexpr int kFullLevel = 140;
inline constexpr int kTalentPointsPerLevel = 5;

/// The experience that leads from `level` to the next.
std::int64_t roleExpToNext(int level);
std::int64_t petExpToNext(int level);

/// These return the levels gained. Experience beyond the full level is lost.
int gainExp(Role& role, std::int64_t exp);
int gainExp(Pet& pet, std::int64_t exp);

}  // namespace vaxo::server
