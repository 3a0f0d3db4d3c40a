#pragma once

#include "app/model/target.h"

namespace vaxo {

struct EquipmentInfoOptions {
  /// The piece was tapped in a worn slot.
  bool isOnPosition = false;
  /// That slot has a better piece, to which this one's strengthening could be handed on.
  bool showInheritReminder = false;
};

/// Opens the dialog that shows one of the role's pieces and all that can be done with it.
void openEquipmentInfo(const Guid& piece, EquipmentInfoOptions options = {});

}  // namespace vaxo
