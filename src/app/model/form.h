#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vaxo {

/// The value of a form field: a text, a whole number, or absent. An absent field is not sent.
class FormValue {
 public:
  FormValue() = default;
  FormValue(std::nullopt_t) {}
  FormValue(std::string text) : text_(std::move(text)) {}
  FormValue(std::string_view text) : text_(text) {}
  FormValue(const char* text) : text_(text) {}
  FormValue(std::integral auto number) : text_(std::to_string(number)) {}
  /// Use `oneIf`: servers take a flag's mere presence for yes.
  FormValue(bool) = delete;
  template <class T>
  FormValue(const std::optional<T>& value) : FormValue(value ? FormValue(*value) : FormValue()) {}

  const std::optional<std::string>& text() const { return text_; }

 private:
  std::optional<std::string> text_;
};

/// The fields of one request, as in `{{"guid", pet.id}, {"pos", 2}}`.
using Form = std::vector<std::pair<std::string, FormValue>>;

/// A flag travels as 1 when it is set, and not at all otherwise.
inline FormValue oneIf(bool flag) { return flag ? FormValue(1) : FormValue(); }

/// For ids, where the empty text stands for none.
inline FormValue unlessEmpty(const std::string& id) { return id.empty() ? FormValue() : id; }

}  // namespace vaxo
