#pragma once

#include "app/ui/ccs_node.h"

namespace vaxo {

struct MapRow;

/// One map's levels and the pets that can be caught there.
class MapDetailPage : public CCSNode {
 public:
  /// `goToMap` runs when the player asks to move there.
  MapDetailPage(const MapRow& config, Callback goToMap);

 private:
  void fillPetBox(Node& box, int qzid);
  void showPet(std::size_t index) const;
  void go();

  const MapRow& config_;
  Callback goToMap_;
};

}  // namespace vaxo
