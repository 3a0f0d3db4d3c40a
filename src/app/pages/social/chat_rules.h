#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/result.h"

namespace vaxo {

/// Whether a chat line may be sent now; the failure is the notice to show. `sinceLast` is in whole
/// seconds since the last one.
Result<> checkChatLine(std::string_view text, std::int64_t sinceLast);
/// The same for a line to a friend, which may follow the last at once.
Result<> checkPrivateLine(std::string_view text);
/// The same for a horn.
Result<> checkHorn(std::string_view text, std::int64_t sinceLast);

}  // namespace vaxo
