#include "engine/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace vaxo {
namespace {

constexpr double kLargestExact = 9007199254740992.0;

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;

  double number = 0;
  const auto [stop, error] = std::from_chars(text.data() + first, end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string numberText(double number) {
  if (std::abs(number) <= kLargestExact && number == std::floor(number)) {
    return std::to_string(static_cast<std::int64_t>(number));
  }
  // Fourteen digits hide the noise of binary fractions, as in 0.1 + 0.2.
  return fmt::format("{:.14g}", number);
}

std::int64_t wholePart(double number) {
  if (std::isnan(number)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::floor(number), -kLargestExact, kLargestExact));
}

}  // namespace vaxo
