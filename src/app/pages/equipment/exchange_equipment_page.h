#pragma once

#include <functional>
#include <vector>

#include "app/model/target.h"

namespace vaxo {

class Equipment;

struct PiecePickerOptions {
  /// Offered best first. The picker keeps only their GUIDs, and drops those that the role loses.
  std::vector<const Equipment*> items;
  /// Shown above the list, for comparison.
  const Equipment* current = nullptr;
  /// Runs just before the picker closes.
  std::function<void(const Guid& piece, bool worn)> listener;
  /// The piece is to inherit rather than be worn, so its level doesn't matter.
  bool isInherit = false;
};

/// Opens the full-screen list from which the player chooses one piece.
void openPiecePicker(const PiecePickerOptions& options);
/// The same, where the chosen piece is put on.
void pickPieceToWear(std::vector<const Equipment*> items, const Equipment* current);

}  // namespace vaxo
