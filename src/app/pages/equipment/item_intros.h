#pragma once

#include <optional>
#include <string>

namespace vaxo {

/// What an item is for and where it comes from, for a reader who may not hold it. Every id gets
/// some text.
std::string itemIntro(int qzid);
/// The item's own description, for the few that have one.
std::optional<std::string> describedUse(int qzid);

}  // namespace vaxo
