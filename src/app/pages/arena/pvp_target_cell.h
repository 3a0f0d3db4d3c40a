#pragma once

#include <optional>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

struct PvPTarget;

/// One rival, standing on its card.
class PvPTargetCell : public CCSConNode {
 public:
  explicit PvPTargetCell(Callback onChallenge);

  void setData(const PvPTarget& target);

 private:
  void showFigure(int look);

  /// The look of the figure, which is kept through redraws so that its movement doesn't jump.
  std::optional<int> look_;
};

}  // namespace vaxo
