#pragma once

#include <array>

#include "app/pages/arena/hundred_rules.h"

/// The two sides on the page of the hundred-opponent challenge.
namespace vaxo {

class BagGridCell;
class CCSConNode;
class Node;

/// The role and its pets with the life that they have left or, when they have fallen, the offer to
/// revive them.
class PartyPanel {
 public:
  explicit PartyPanel(const CCSConNode& page);

  /// Without a saved party it shows the one that would set out now.
  void updatePlay(const VenueTeam& saved);

 private:
  Node& role_;
  std::array<Node*, 2> pets_;
  Node& relive_;
};

/// The keeper of the next floor and its pets.
class OpponentList {
 public:
  explicit OpponentList(const CCSConNode& page);

  void updateBoss(const VenueTeam& floor);

 private:
  struct Row {
    Node* box = nullptr;
    BagGridCell* cell = nullptr;
    Node* info = nullptr;
  };

  /// Null hides the row.
  static void show(const Row& row, const VenueEntry* opponent);

  std::array<Row, 3> rows_;
};

}  // namespace vaxo
