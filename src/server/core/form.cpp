/*
 * Reads typed values out of a request's text fields. The typed readers go through text, which
 * refuses missing fields and malformed UTF-8, and the numeric ones add parseInteger and a range
 * check.
 */
#include "server/core/form.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <utf8cpp/utf8.h>

#include "server/core/refusal.h"

namespace vaxo::server {

// The reference points into the form, so it must not outlive it.
const std::string& Form::text(std::string_view name) const {
  const auto found = fields_.find(name);
  require(found != fields_.end(), kBadRequest);
  const std::string& value = found->second;
  require(utf8::is_valid(value.begin(), value.end()), kBadRequest);
  return value;
}

std::optional<std::string> Form::optionalText(std::string_view name) const {
  if (!has(name) || text(name).empty()) return std::nullopt;
  return text(name);
}

int Form::integer(std::string_view name, int least, int most) const {
  // Parsed as 64 bits first, so 3000000000 fails the range check instead of wrapping, and the cast
  // below loses nothing.
  const auto value = parseInteger(text(name));
  require(value && *value >= least && *value <= most, kBadRequest);
  return static_cast<int>(*value);
}

std::int64_t Form::largeInteger(std::string_view name) const {
  const auto value = parseInteger(text(name));
  require(value && *value >= 0, kBadRequest);
  return *value;
}

bool Form::flag(std::string_view name) const {
  const auto value = optionalText(name);
  // Other words, such as "yes" or "TRUE", count as off and are not refused.
  return value == "1" || value == "true";
}

std::vector<std::string> Form::list(std::string_view name) const {
  std::vector<std::string> parts;
  std::istringstream input(text(name));
  for (std::string part; std::getline(input, part, ';');) {
    // "a;;b;" gives a and b, and an empty field gives an empty list.
    if (part.empty()) continue;
    require(std::ranges::find(parts, part) == parts.end(), kBadRequest);
    parts.push_back(part);
  }
  return parts;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // An overflow sets the error, while "12x" stops early and fails the end check. A leading "-" is
  // accepted, a "+" or a space is not.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

}  // namespace vaxo::server
