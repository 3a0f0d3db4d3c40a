#pragma once

#include <string>
#include <string_view>

namespace vaxo::server {

inline constexpr int kLongestRoleName = 6;

/// Whether a player may give that name: 1 to `longest` characters, with no blanks, no control
/// characters and none that would break the markup or the lists in which names are shown.
bool isWellFormedName(const std::string& name, int longest = kLongestRoleName);

/// The same for a role. The chat shows "我" for the reader's own lines and takes "sys" for the
/// system, so no player may speak under either.
bool isRoleName(const std::string& name);

/// Whether the text holds a word that no name may contain. The client refuses the same words
/// before it asks.
bool hasSensitiveWord(std::string_view text);

}  // namespace vaxo::server
