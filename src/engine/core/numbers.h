#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaxo {

/// The finite decimal number that the whole text denotes, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

/// A number as players expect it: "12" and "0.5", never "12.0".
std::string numberText(double number);

/// Rounds down. Values beyond 2^53 are held there and NaN gives 0, so that any input is safe to
/// convert and sums of results don't overflow.
std::int64_t wholePart(double number);

}  // namespace vaxo
