#pragma once

#include <optional>

#include "app/pages/family/family_entries.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

/// One member in the members page: a row of 500 x 40 points, with a button that asks the member
/// to be a friend.
class FamilyPlayerListEachPage final : public CCSConNode {
 public:
  static constexpr float WDITH = 500;
  static constexpr float HEIGHT = 40;

  FamilyPlayerListEachPage();

  void updateUI(const FamilyMemberEntry& entry);
  void setLightShow(bool highlight, bool button);

 private:
  std::optional<FamilyMemberEntry> entry_;
};

}  // namespace vaxo
