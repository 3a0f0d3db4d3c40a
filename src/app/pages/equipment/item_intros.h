#pragma once

#include <string>

namespace vaxo {

/// What an item is for and where it comes from. Every id gets some text.
std::string itemIntro(int qzid);

}  // namespace vaxo
