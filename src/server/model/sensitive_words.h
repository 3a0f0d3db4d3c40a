#pragma once

#include <string_view>

namespace vaxo::server {

/// Whether a text that others will read holds a word that the game doesn't let players show.
bool hasSensitiveWord(std::string_view text);

}  // namespace vaxo::server
