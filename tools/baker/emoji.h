#pragma once

#include <string>
#include <string_view>

namespace vaxo::baker {

/// Replaces each `href="emoji:…"` of a drawing by the colour-emoji font's picture of that
/// character or sequence. Throws when the font has none.
std::string embedEmoji(std::string_view svg);

}  // namespace vaxo::baker
