/*
 * Looks up a feature's token in a list separated by semicolons, by prefix.
 */
#include "app/config/activity_tokens.h"

#include <algorithm>

#include "app/config/text_helpers.h"

namespace vaxo {

std::optional<std::string> activityValue(std::string_view tokens, std::string_view name) {
  for (const auto& token : split(tokens, ";")) {
    // Drops the name and one separator: "double=3" gives "3". A bare "double" has no separator,
    // and min keeps substr in range.
    if (token.starts_with(name)) return token.substr(std::min(name.size() + 1, token.size()));
  }
  return std::nullopt;
}

bool getStrIsInSplit(std::string_view tokens, std::string_view name,
                     std::optional<std::string_view> value) {
  const auto found = activityValue(tokens, name);
  return found && (!value || *found == *value);
}

}  // namespace vaxo
