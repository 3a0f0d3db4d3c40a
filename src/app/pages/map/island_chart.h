#pragma once

#include <functional>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Player;
class ScrollView;

/// The scrolling picture of the islands, with the locks on the routes between them. Islands count
/// from 1.
class IslandChart {
 public:
  /// Binds the chart's nodes in the world map's layout.
  IslandChart(const CCSConNode& page, const std::function<void(int island)>& onIslandTapped);

  /// Marks one island as the chosen one.
  void select(int island) const;
  void scrollToIsland(int island) const;
  /// Shows which routes are closed, and scrolls to the newest open one.
  void showLocks(const Player& player) const;

 private:
  Node& selectionMark(int island) const;
  void bringIntoView(const Node& node) const;

  const CCSConNode& page_;
  ScrollView& view_;
};

}  // namespace vaxo
