#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vaxo {

/// Cuts a text at its line feeds and wherever it would exceed `width` (never, when that is 0).
/// Latin words and numbers stay whole where they can, and no line starts with closing punctuation.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float width,
                                            const std::function<float(char32_t)>& advance);

}  // namespace vaxo
