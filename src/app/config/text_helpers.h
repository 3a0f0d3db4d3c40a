#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaxo {

/// The runs between any of the separator characters. Empty fields are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// The length that limits names and chat lines: a four-byte character counts 2, any other 1.
int charlen(std::string_view text);

/// The binary digits of a hexadecimal text, without leading zeros; "0" for anything else.
std::string hex2byte(std::string_view hex);

/// "01:01:01". Hours of 100 and more keep all their digits.
std::string timeFormatBySec(std::int64_t seconds);
/// "02:05".
std::string minutesAndSeconds(std::int64_t seconds);

/// Where the first forbidden word stands in a name or a text.
std::optional<std::size_t> findSensitiveWord(std::string_view text);
/// The same for an account name.
std::optional<std::size_t> findCharSensitiveWord(std::string_view text);

template <class Range, class Value>
std::optional<std::size_t> findInTable(const Range& list, const Value& value) {
  std::size_t index = 0;
  for (const auto& each : list) {
    if (each == value) return index;
    ++index;
  }
  return std::nullopt;
}

template <class Range, class Value>
bool isInTable(const Range& list, const Value& value) {
  return findInTable(list, value).has_value();
}

}  // namespace vaxo
