#pragma once

#include <cstdint>

#include "server/rule_book.h"

namespace vaxo::server {

/// Honour points for fighting the dark pet in this week's defend war.
void addDefendHonour(Request& request, std::int64_t points);

}  // namespace vaxo::server
