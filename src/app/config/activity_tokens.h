#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The role record's `activity` field names the events that are running: tokens separated by ";",
/// each a feature name, perhaps followed by one separator character and a value.
namespace vaxo {

/// The value of the first token that begins with `name` (empty when it has none), or nothing.
std::optional<std::string> activityValue(std::string_view tokens, std::string_view name);

/// Whether the feature's token is there and, when a value is given, carries that value.
bool getStrIsInSplit(std::string_view tokens, std::string_view name,
                     std::optional<std::string_view> value = std::nullopt);

}  // namespace vaxo
