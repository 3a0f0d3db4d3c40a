#pragma once

#include <string>

#include "engine/core/result.h"

namespace vaxo {

/// The rename dialog, for the role without a pet, or for that pet. `renamed` runs after the server
/// has taken the new name, which is after the dialog has closed; `leave` runs when the player
/// follows the shortage box of a pet's name to the shop.
void openChangeName(const std::string& pet, Callback renamed, Callback leave);

}  // namespace vaxo
