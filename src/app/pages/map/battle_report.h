#pragma once

#include "app/ui/ccs_node.h"

namespace vaxo {

/// The advice after a lost boss fight: how the role measures up to the map, and what to do next.
class BattleReport : public CCSNode {
 public:
  /// `adviseQuickFight` runs when the player follows the advice to take a fast fight.
  explicit BattleReport(Callback adviseQuickFight);

  void updateUI_() override;

 private:
  enum class Advice { kLevelPets = 1, kDrawBetterPets, kFieldPets };

  static Advice chooseAdvice();
  void showPower() const;
  void showAdvice() const;
  void showEquipment() const;
  void showPets() const;
  void followAdvice();

  Callback adviseQuickFight_;
  Advice advice_ = Advice::kDrawBetterPets;
};

}  // namespace vaxo
