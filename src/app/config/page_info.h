#pragma once

#include <string>
#include <string_view>

namespace vaxo {

/// A page's help text. A key without one is a programming error.
std::string PAGE_INFO(std::string_view key);

}  // namespace vaxo
