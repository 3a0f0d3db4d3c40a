/*
 * Plain text helpers that keep no state.
 */
#include "app/pages/family/family_texts.h"

#include <algorithm>

#include <fmt/core.h>

namespace vaxo {

std::string withEffect(std::string info, double effect) {
  // Replaces the first "nums" and no later one; an effect of 2.5 becomes "2.5%".
  if (const auto at = info.find("nums"); at != std::string::npos) {
    info.replace(at, 4, fmt::format("{:g}%", effect));
  }
  return info;
}

bool isLettersAndDigits(std::string_view code) {
  // An empty code passes, as there is no byte to fail.
  return std::ranges::all_of(code, [](unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

}  // namespace vaxo
