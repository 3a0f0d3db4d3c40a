#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vaxo {

/// The path of a layout key's file. A key without a row is a programming error.
std::string getLayoutFile(std::string_view key);
std::optional<std::string> findLayoutFile(std::string_view key);

}  // namespace vaxo
