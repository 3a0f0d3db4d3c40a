#pragma once

#include <functional>
#include <vector>

namespace vaxo {

class Pet;

/// Opens the choice of the skills that a pet takes, among those that its kind offers. `chosen`
/// gets the ids in the order in which they were chosen, when the player confirms.
void openPetAbilityChoose(const Pet& pet, std::function<void(const std::vector<int>&)> chosen);

}  // namespace vaxo
