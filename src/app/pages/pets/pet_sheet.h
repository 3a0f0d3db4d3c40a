#pragma once

namespace vaxo {

class Node;
class Pet;

/// Fills the layout "pet_info_detail" with a pet: its numbers, its figure, and the buttons that
/// depend on it.
void showPetSheet(Node& layout, const Pet& pet);

// The parts that change while the figure plays on.

void showPetSheetLock(Node& layout, const Pet& pet);
void showPetSheetSkills(Node& layout, const Pet& pet);

}  // namespace vaxo
