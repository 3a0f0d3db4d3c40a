#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "app/model/equipment.h"

namespace vaxo {

/// A target score as typed: decimal digits alone. Too many digits stand for the largest score.
std::optional<std::int64_t> parseScore(std::string_view typed);

/// Refreshes the forge's offer for stone coins, one request at a time, until an offer's base score
/// reaches `score` or the player stops. `done` gets the last offer, if any came.
void openForgeAutoRefresh(std::int64_t score, std::function<void(std::optional<Equipment>)> done);

}  // namespace vaxo
