#pragma once

#include <optional>
#include <vector>

#include "app/model/pet.h"
#include "engine/widgets/list_view.h"

namespace vaxo {

enum class PetRowView { kSkills, kScore };

/// The rows of the layout "pet_bag_page", built as they come into view. It shows copies of the
/// pets, so it may outlive the player model that they came from.
class PetList : public ListView {
 public:
  /// Adds a list to the layout, from the height `bottom` up to its top panel.
  static PetList& addTo(Node& layout, float bottom, PetRowView view = PetRowView::kSkills);

  PetList(Rect viewRect, PetRowView view);

  const std::vector<Pet>& pets() const { return pets_; }
  /// The list stays scrolled to where it is.
  void setPets(std::vector<Pet> pets);

  /// Where a row is on the screen; nothing for one that is out of view or doesn't exist.
  std::optional<Rect> rowRect(int index) const;

 private:
  std::vector<Pet> pets_;
};

}  // namespace vaxo
