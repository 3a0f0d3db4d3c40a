#pragma once

#include <optional>

#include "app/ui/tab_page.h"

namespace vaxo {

class PetList;

/// The pet tab: every pet of the role, and the pen's size.
class PetBagPage : public TabPage {
 public:
  PetBagPage();

  /// With `pointAtExpansion` a finger and a hint lead to the button that enlarges the pen.
  void ShowPage(bool pointAtExpansion) override;
  void updateUI(bool afterFight) override;

  /// The row below the first fighter's, from which the new-user guide has the second one chosen.
  std::optional<Rect> getRect() const;

 private:
  void updatePetList_(bool afterFight);
  void openPet(int index);
  void sellSparePets();
  void expand_();
  void showPointer();
  void removePointer();
  void guideToFreePet();

  PetList& list;
  Node& expandButton_ = control("Btn_ExpandPetBag");
  Weak<Node> finger;
  Weak<Node> hintimage;
};

}  // namespace vaxo
