/*
 * Shows pets as a vertical list whose rows the base class requests through a delegate. The
 * delegate reads `pets_` for both the count and the content, so replacing the pets has to be
 * followed by a reload, as `setPets` does.
 */
#include "app/ui/pet_list.h"

#include "app/ui/pet_cells.h"
#include "engine/scene/stage.h"

namespace vaxo {

PetList& PetList::addTo(Node& layout, float bottom, PetRowView view) {
  const Node* topNode = findNodeByName(layout, "Panel_Page_Info_01");
  if (!topNode) throw ProgrammingError("can not find topNode");
  const float width = PetListItemContent::kSize.width;
  // On a canvas 640 wide the list starts at x 25; with the top panel at 900 and `bottom` at 100 it
  // is 800 high.
  return layout.add<PetList>(
      Rect{(canvasSize().width - width) / 2, bottom, width, topNode->position().y - bottom}, view);
}

PetList::PetList(Rect viewRect, PetRowView view) : ListView(viewRect, ScrollDirection::kVertical) {
  setName("Pet_List");
  const auto fillRow = [this, view](Node& row, int index) {
    // A row that comes back keeps its cell and is only refilled. The cast below relies on the cell
    // being the row's first child.
    if (row.children().empty()) row.add<PetListItemContent>();
    auto& cell = static_cast<PetListItemContent&>(*row.children().front());
    cell.updateUI(pets_[index]);
    if (view == PetRowView::kScore) cell.setShowScore();
  };
  setDelegate({.rowCount = [this] { return static_cast<int>(pets_.size()); },
               .rowSize = [](int) { return PetListItemContent::kSize; },
               .fillRow = fillRow});
}

void PetList::setPets(std::vector<Pet> pets) {
  pets_ = std::move(pets);
  reload(Position::kKeep);
}

std::optional<Rect> PetList::rowRect(int index) const {
  const Node* row = item(index);
  return row ? std::optional(row->worldRect()) : std::nullopt;
}

}  // namespace vaxo
