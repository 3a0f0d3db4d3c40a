#pragma once

#include "app/ui/ccs_con_node.h"

namespace vaxo {

struct MapRow;

/// One open map in the world map's list.
class MapItemContent : public CCSConNode {
 public:
  struct Params {
    const MapRow& config;
    /// The map's boss is beaten.
    bool unfight = false;
    /// The role is on this map.
    bool isTips = false;
    /// Runs when the boss fight has been queued.
    Callback BOSS_FIGHT_EVENT;
    /// Runs when the detail dialog asks to go to the map. The dialog may outlive the row.
    Callback GO_TO_MAP;
  };

  explicit MapItemContent(Params params);

 private:
  void updateUI();
  void challengeBoss() const;

  Params params_;
};

}  // namespace vaxo
