#pragma once

#include <cstddef>
#include <vector>

#include "app/pages/pets/workshop_slot.h"

namespace vaxo {

class Label;
class Sprite;

/// The workshop's first tab: one idle pet is split for materials.
class WorkshopSplitTab : public Owner {
 public:
  /// `reapply` empties the tab on show, once the role has been fetched after a split.
  WorkshopSplitTab(const CCSConNode& page, Callback reapply);

  void empty();
  /// The self-pick list starts afresh at its next use.
  void forgetSelfPicks();

 private:
  void fill(const Pet& pet);
  /// The fire seeds that the pet in the slot costs, and its grade.
  void showCost(bool shown);
  void choose();
  void tapSlot();
  void selfPick();
  void split(bool diamonds);
  void send(bool diamonds, const Guid& pet);

  WorkshopSlot slot_;
  Node& fireBackground_;
  Sprite& fireIcon_;
  Label& fireCost_;
  Sprite& grade_;
  Callback reapply_;
  /// A snapshot of the pets that may be split, by GUID, and the next one to offer.
  std::vector<Guid> PetList;
  std::size_t PetListIndex = 0;
};

}  // namespace vaxo
