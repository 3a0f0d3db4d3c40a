#pragma once

#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Button;
class Player;
struct MapRow;

/// What the current map yields, and the pets that can be caught on it.
class MapInfoPanel {
 public:
  explicit MapInfoPanel(const CCSConNode& page);
  MapInfoPanel(const MapInfoPanel&) = delete;

  /// Opens or shuts the panel.
  void showBattleInfo();
  bool isOpen() const { return map_info.visible(); }
  void update(const Player& player);

 private:
  struct PetCell {
    Node& panel;
    Button& button;
    /// Shows while the handbook lacks the pet.
    Node& mark;
  };

  void showRates(const MapRow& map, const Player& player);

  const CCSConNode& page_;
  Node& map_info;
  Button& battleinfo_btn;
  std::vector<PetCell> petitems_;
};

}  // namespace vaxo
