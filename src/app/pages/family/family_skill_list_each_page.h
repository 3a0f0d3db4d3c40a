#pragma once

#include "app/pages/family/family_entries.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

/// One family skill in the skill panel: what it does for the role, and the leader's way to raise
/// it with family funds.
class FamilySkillListEachPage final : public CCSConNode {
 public:
  FamilySkillListEachPage();

  void updateUI(const FamilySkillEntry& info);
  /// Applies the answer of a raise.
  void updateServerUI(const Json& info);

 private:
  void drawLevel();
  void drawEffect();
  void raise();
  void showLevelTips() const;

  FamilySkillEntry info_;
};

}  // namespace vaxo
