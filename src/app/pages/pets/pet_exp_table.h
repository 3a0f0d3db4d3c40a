#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/result.h"

namespace vaxo {

/// The experience that a pet needs at each level, from level 1 on. The server is asked once in a
/// run, and `MyApp::state` keeps the answer for the feeding page.
struct PetExpTable {
  std::optional<std::vector<std::int64_t>> cache;
};

/// Runs `ready` once the table is there. An error is shown instead.
void loadPetExpTable(Callback ready);

}  // namespace vaxo
