#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "app/pages/battle/fighter_slot.h"

namespace vaxo {

/// The slots of both sides. The enemy is either three monsters or a rival role with its pet.
class Battlefield {
 public:
  /// Starts with the player's role and its first fighting pet.
  Battlefield(const CCSConNode& page, const Player& player);

  void setPkMode(bool isPk) { isPkMode = isPk; }
  /// The slots of a side as it is now; none for a side that doesn't exist.
  std::span<FighterSlot> targets(int side);
  /// Null for a place that doesn't exist.
  FighterSlot* at(Place place);

  /// Gives the role a new figure if its look or its mount has changed.
  void dressRole(const Player& player);
  /// Everyone but the role leaves.
  void clear();

 private:
  std::array<FighterSlot, 2> own_;
  std::array<FighterSlot, 3> monsters_;
  std::array<FighterSlot, 2> rivals_;
  bool isPkMode = false;
  /// The look and the mount that the role's figure shows.
  std::optional<std::pair<int, std::optional<int>>> aId;
};

}  // namespace vaxo
