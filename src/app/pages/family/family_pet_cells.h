#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/pages/family/family_fight_setting.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

class Button;
class Label;
class Pet;
class Sprite;

/// A slot of a line-up as the contest panels show it, to look at only.
class FamilyPetBattleTypeItem final : public CCSConNode {
 public:
  FamilyPetBattleTypeItem();

  /// Without an entry the slot shows as empty.
  void updateUI(const FamilyFightPet* entry);
  /// Shows the family's guard pet.
  void updateUIbyFamilyPet(const std::optional<std::string>& petid);

 private:
  Sprite& picture_;
  Sprite& position_;
  Node& guardMark_;
};

/// A slot of a line-up on the battle setting page, where the player picks, moves and rests its
/// pet. Each change is sent at once and written into the shared line-up when the server agrees.
class FamilyPetBattleSettingItem final : public CCSConNode {
 public:
  FamilyPetBattleSettingItem();

  void updateUI(std::shared_ptr<FamilyFightSetting> setting, int slot, FamilyFightKind kind);
  /// Makes it the slot of the family's guard pet, in a manor line-up.
  void updateUIbyFamilyPet(std::shared_ptr<FamilyFightSetting> setting);
  void refreshUI();
  void refreshUIbyFamilyPet();

  void petPicked_(const Pet& pet);
  void familyPetPicked_(const Pet& pet);

 private:
  bool isGuardSlot() const;
  void showPet(const std::optional<std::string>& petid, const std::string& levelText);
  void tapPet();
  void tapPosition();
  void tapRest();

  std::shared_ptr<FamilyFightSetting> setting_;
  int slot_ = 0;
  FamilyFightKind kind_ = FamilyFightKind::fight;

  Button& pet_;
  Label& level_;
  Sprite& position_;
  Button& positionButton_;
  Button& rest_;
  Node& guardMark_;
};

/// Whether the role's family holds a manor, and whether the role leads it.
bool familyHoldsManor();
bool isFamilyLeader();

}  // namespace vaxo
