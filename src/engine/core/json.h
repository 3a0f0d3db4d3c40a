#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vaxo {

/// A read-only JSON value from outside: an answer, a layout, a table.
///
/// No reader throws. A missing key, a null and a lookup in the wrong kind of value all give the
/// absent value, so `answer["role"]["level"].toInt()` is safe whatever was sent. Copies are cheap
/// and share the document. Objects keep the order of their keys.
class Json {
 public:
  /// The absent value.
  Json() = default;

  /// Nothing when the text is not JSON, or is nested absurdly deep. Invalid UTF-8 is replaced.
  static std::optional<Json> parse(std::string_view text);
  static Json emptyObject();
  /// `text` as a JSON string literal, with invalid UTF-8 replaced.
  static std::string quote(std::string_view text);

  bool present() const;
  bool isObject() const;
  bool isList() const;
  bool isText() const;
  bool isNumber() const;
  bool isBool() const;

  Json operator[](std::string_view key) const;
  /// A list's element, counted from 0.
  Json at(std::size_t index) const;
  /// The number of elements or members.
  std::size_t size() const;
  /// The elements of a list; none for anything else.
  std::vector<Json> items() const;
  /// The members of an object; none for anything else.
  std::vector<std::pair<std::string, Json>> members() const;

  /// A number, or a text that denotes one.
  std::optional<double> number() const;
  /// The same, rounded down and held within 2^53: for sums of money and for times.
  std::optional<std::int64_t> integer() const;
  /// The same, held within a billion so that adding two can't overflow: for levels, ids, counts.
  std::optional<int> toInt() const;
  /// A text, or a number's text.
  std::optional<std::string> text() const;
  /// True for `true`, a number other than 0, and the texts "true" and "1".
  bool flag() const;

  std::string dump() const;

  struct Value;

 private:
  explicit Json(std::shared_ptr<const Value> value) : value_(std::move(value)) {}
  Json child(const Value& value) const;

  std::shared_ptr<const Value> value_;
};

/// Reads every element of a list with `read`.
template <class Read>
auto readList(const Json& list, Read read) {
  std::vector<decltype(read(list))> result;
  result.reserve(list.size());
  for (const Json& item : list.items()) result.push_back(read(item));
  return result;
}

}  // namespace vaxo
