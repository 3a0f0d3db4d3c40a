#pragma once

#include <array>

#include "app/pages/pets/workshop_slot.h"

namespace vaxo {

class ListView;

/// The workshop's second tab: a main pet of a fuse family and two helpers become one new pet.
class WorkshopFuseTab : public Owner {
 public:
  /// `reapply` empties the tab on show after a fusion; `toSplit` shows the split tab, where the
  /// wild-beast souls that a fusion needs come from.
  WorkshopFuseTab(const CCSConNode& page, Callback reapply, Callback toSplit);

  void empty();

 private:
  enum Place { kMain, kSub1, kSub2 };

  void tapSlot(Place place);
  void fill(Place place, const Pet& pet);
  void emptyMain();
  void showResults();
  ListView& resultList();
  void fuse();
  void send();

  /// Keyed by place, as `fusePickPet`.
  std::array<WorkshopSlot, 3> fusePickPet;
  std::array<Node*, 2> arrows_;
  Node& frame_;
  ListView* resultList_ = nullptr;
  Callback reapply_;
  Callback toSplit_;
};

}  // namespace vaxo
