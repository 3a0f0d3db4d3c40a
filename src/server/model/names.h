#pragma once

#include <string>

namespace vaxo::server {

inline constexpr int kLongestRoleName = 6;

/// Whether a player may give that name: 1 to `longest` characters, with no blanks, no control
/// characters and none that would break the markup or the lists in which names are shown.
bool isWellFormedName(const std::string& name, int longest = kLongestRoleName);

}  // namespace vaxo::server
