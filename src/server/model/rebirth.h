#pragma once

#include <array>

#include "server/model/role.h"

namespace vaxo::server {

/// A role may be reborn from this level on, once for each spirit king.
inline constexpr int kRebirthLevel = 120;

/// The mark of the spirit king of each rebirth stage, by the role's rebirths so far. A stage's
/// mark is 1 once its king is beaten.
inline constexpr std::array kKingMarks{&Role::reinmark, &Role::reinmark1, &Role::reinmark2,
                                       &Role::reinmark3, &Role::reinmark4};

inline constexpr int kMostRebirths = static_cast<int>(kKingMarks.size());

/// The share of spent talent points that a rebirth keeps, in hundredths of a percent: 10 % and
/// 0.01 % more for each magatama of the attribute's kind. The rebirth page previews the same sum.
inline int keptTalentPoints(int spent, std::int64_t magatama) {
  constexpr std::int64_t kBaseShare = 1000;
  constexpr std::int64_t kWhole = 10000;
  return static_cast<int>((kBaseShare + magatama) * spent / kWhole);
}

}  // namespace vaxo::server
