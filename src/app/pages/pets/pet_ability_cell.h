#pragma once

#include <functional>
#include <optional>

#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Button;
class Label;
class Sprite;

/// A skill's cell: its icon, name and the role's tier. The skills tab and the choice dialog show
/// eight of them a page.
class PetAbilityTargetCell : public CCSConNode {
 public:
  PetAbilityTargetCell();

  /// Shows the skill in colour, unmarked; hides the cell without one.
  void updateUI(std::optional<int> skill);
  /// Shows a gray icon in place of the button, which then lets touches through to the cell.
  void setGrayImage();
  void setNoneIcon();
  void setLightVisible(bool visible);

  /// Runs on a touch of the cell that its icon button didn't take.
  void onTouched(Callback touched);
  /// Runs after the cell has been filled again, once its skill was raised from the info dialog.
  void onRaised(Callback raised) { raised_ = std::move(raised); }

  std::optional<int> qzid;
  /// The growth value that the skill needs, where the choice dialog shows it.
  double gread = 0;

 private:
  void openInfo();

  Button& icon_;
  Sprite& grayIcon_;
  Node& none_;
  Node& light_;
  Label& tier_;
  Label& name_;
  Callback raised_;
};

}  // namespace vaxo
