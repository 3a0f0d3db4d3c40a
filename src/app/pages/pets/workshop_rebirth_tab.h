#pragma once

#include "app/pages/pets/workshop_slot.h"

namespace vaxo {

/// The workshop's third tab: the evolved special pet is used up to give a full-level pet a rebirth.
class WorkshopRebirthTab : public Owner {
 public:
  /// `reapply` empties the tab on show after a rebirth.
  WorkshopRebirthTab(const CCSConNode& page, Callback reapply);

  void empty();

 private:
  void rebirth();

  /// Under the keys of the request: `mmguid` and `petguid`.
  WorkshopSlot mmguid_;
  WorkshopSlot petguid_;
  Callback reapply_;
};

}  // namespace vaxo
