#pragma once

#include <string_view>

namespace vaxo {

class Player;

// The values of `Equipment::suit`.
inline constexpr int kHolySuit = 1;
inline constexpr int kBrightSuit = 2;
inline constexpr int kDarkSuit = 3;

/// How many pieces of each suit the role wears.
struct SuitCounts {
  int normal = 0;
  int bright = 0;
  int dark = 0;

  /// Whether there are enough of one suit for its first effect.
  bool givesBuff() const;
};

SuitCounts calcBuffEquip(const Player& player);

/// Describes the effects that the worn suits give; empty when they give none.
std::string_view EQUIPSUITINFO(const SuitCounts& worn);

}  // namespace vaxo
