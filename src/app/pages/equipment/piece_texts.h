#pragma once

#include <array>
#include <string>

/// What pages write about a piece. A text that the piece doesn't have is empty.
namespace vaxo {

class Equipment;

/// The level from which a piece can become part of a suit.
inline constexpr int kSuitLevel = 140;

/// "精铁短剑+3".
std::string strengthenedName(const Equipment& piece);

/// The lines under a piece's name.
struct AttributeTexts {
  explicit AttributeTexts(const Equipment& piece);

  /// The base attributes above 0, and those below it.
  std::string gains;
  std::string losses;
  std::array<std::string, 4> extras;
  std::array<std::string, 2> god;
  /// What a bow or a boomerang does, and what that costs.
  std::array<std::string, 2> effects;
};

std::string suitLine(const Equipment& piece);
std::string suitEffectLine(const Equipment& piece);

}  // namespace vaxo
