#pragma once

#include <optional>
#include <string>

namespace vaxo {

/// The gift of the n-th recharge, 1 to 10, as the benefits list names it; nothing for another n.
std::optional<std::string> VIPRECHARGE_X_INFO(int recharges);

}  // namespace vaxo
