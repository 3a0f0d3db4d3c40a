#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/ui/ccs_node.h"
#include "app/ui/pet_pick_rules.h"

namespace vaxo {

class PetList;

/// The list from which any page has the player pick one of their pets:
///
///     showNewPage<PvPPetPickPage>(whileAlive([this](const Pet& pet) { … }), std::nullopt,
///                                 PetPickMode::all);
class PvPPetPickPage : public CCSNode {
 public:
  /// It gets the current model's pet, before the picker closes. Keep only the pet's GUID.
  using OnPick = std::function<void(const Pet&)>;

  /// The arena tutorial goes on at `guideRect` after a pick, or ends when there is none.
  PvPPetPickPage(OnPick onPick, std::optional<Rect> guideRect, PetPickMode mode,
                 std::vector<Guid> chosen = {});

  void updateUI_() override;

 private:
  void onShown() override;
  void pick(int index);
  void dropGonePets();

  OnPick onPick_;
  std::optional<Rect> guideRect_;
  PetPickMode mode_;
  std::vector<Guid> chosen_;
  PetList& list_;
};

}  // namespace vaxo
