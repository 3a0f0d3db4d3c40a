#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaxo::server {

/// The form fields of a request. Every reader refuses the request when its field is missing, is
/// not of the kind asked for or lies out of range.
class Form {
 public:
  using Fields = std::map<std::string, std::string, std::less<>>;

  Form() = default;
  explicit Form(Fields fields) : fields_(std::move(fields)) {}

  bool has(std::string_view name) const { return fields_.contains(name); }

  /// Well-formed UTF-8, possibly empty.
  const std::string& text(std::string_view name) const;

  /// Nothing when the field is missing or empty.
  std::optional<std::string> optionalText(std::string_view name) const;

  /// A whole number; unless said otherwise, not a negative one.
  int integer(std::string_view name, int least = 0,
              int most = std::numeric_limits<int>::max()) const;

  /// A whole number, not negative, that may be as large as a time or a row id.
  std::int64_t largeInteger(std::string_view name) const;

  /// Whether the field is "1" or "true". A missing flag is off.
  bool flag(std::string_view name) const;

  /// The non-empty parts between ";", of which no two may be equal.
  std::vector<std::string> list(std::string_view name) const;

 private:
  Fields fields_;
};

/// Nothing unless the whole text is a decimal whole number.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace vaxo::server
