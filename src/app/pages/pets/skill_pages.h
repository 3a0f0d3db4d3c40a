#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/pages/pets/pet_ability_cell.h"

namespace vaxo {

class CCSConNode;

/// Eight skill cells a page, in the places "Cell_1" to "Cell_8" of a layout, with the layout's
/// "Btn_Prev" and "Btn_Next" turning the pages.
class SkillPages {
 public:
  static constexpr int kCellsPerPage = 8;

  /// `fill` shows entry `index` of the list in a cell; `count` says how long the list is.
  SkillPages(const CCSConNode& layout, std::function<int()> count,
             std::function<void(PetAbilityTargetCell&, int index)> fill);

  /// Fills the current page; places without an entry hide their cells.
  void refill();
  void toFirstPage() { pageNum = 1; }
  const std::array<PetAbilityTargetCell*, kCellsPerPage>& cells() const { return cells_; }

 private:
  void turn(int step);

  std::array<PetAbilityTargetCell*, kCellsPerPage> cells_{};
  std::function<int()> count_;
  std::function<void(PetAbilityTargetCell&, int)> fill_;
  int pageNum = 1;
};

}  // namespace vaxo
