#pragma once

#include <cstdint>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Label;
class Pet;

/// A pet's row, of 590 x 132 points.
class PetListItemContent : public CCSConNode {
 public:
  static constexpr Size kSize{590, 132};

  PetListItemContent();

  /// Hides the weak mark. With `isHead` the pet shows as resting, whatever slot it holds.
  PetListItemContent& updateUI(const Pet& pet, bool isHead = false);
  PetListItemContent& setWeakStatus(bool weak = false);
  /// Shows the pet's growth grades and stars in place of its skills.
  PetListItemContent& setShowScore();
};

/// A pet's card for a slot, of 176 x 284 points.
class PetDetailItemContent : public CCSConNode {
 public:
  explicit PetDetailItemContent(const Pet& pet);

  /// Shows how long the pet stays weak, and says whether it still is. Until the first call the
  /// weak mark is hidden.
  bool refreshWeakTime_();

 private:
  Node& weakStatus;
  Label& weakTimeLable;
  std::int64_t weakSinceMs_;
};

}  // namespace vaxo
