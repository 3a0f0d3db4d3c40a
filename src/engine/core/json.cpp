/*
 * Wraps a parsed document in light `Json` handles and reads its values leniently. `parse` builds
 * one tree, and each lookup returns a handle that points at a node inside it and shares ownership
 * of the whole, so a child outlives the handle it came from. Type tests and readers go through
 * `as`, which gives null for an absent value or another kind; that is how a failed lookup passes
 * quietly through a chain of further ones.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/json_value.h"
#include "engine/core/numbers.h"
#include "engine/core/unicode.h"

namespace vaxo {
namespace {

using json_detail::List;
using json_detail::Object;

// Twice this is 2,000,000,000, still below the 2,147,483,647 that a 32-bit int can hold.
constexpr std::int64_t kLargestInt = 1'000'000'000;

template <class T>
const T* as(const std::shared_ptr<const Json::Value>& value) {
  return value ? std::get_if<T>(&value->held) : nullptr;
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
  auto root = std::make_shared<Value>();
  if (json_detail::read(text, *root)) return Json(std::move(root));
  // The reader refuses invalid UTF-8, so a text is only checked once it has been refused: one
  // player's broken line must not cost everyone the whole answer that carries it.
  if (isValidUtf8(text)) return std::nullopt;
  // This recursion ends because the re-encoded text should pass `isValidUtf8`: if it is refused
  // again, the check above returns nothing.
  return parse(encodeUtf8(decodeUtf8(text)));
}

Json Json::emptyObject() { return Json(std::make_shared<const Value>(Value{Object()})); }

std::string Json::quote(std::string_view text) {
  // Compact output that leaves non-ASCII characters unescaped. The `replace` handler matters, as
  // the default one throws on invalid UTF-8.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An explicit null in the document counts as absent, just like a missing key.
bool Json::present() const { return value_ && !as<std::monostate>(value_); }
bool Json::isObject() const { return as<Object>(value_) != nullptr; }
bool Json::isList() const { return as<List>(value_) != nullptr; }
bool Json::isText() const { return as<std::string>(value_) != nullptr; }
bool Json::isNumber() const { return as<double>(value_) != nullptr; }
bool Json::isBool() const { return as<bool>(value_) != nullptr; }

// This uses the aliasing constructor of `shared_ptr`: the new pointer shares the count of `value_`
// but points at `value`, which must therefore lie inside the same document.
Json Json::child(const Value& value) const { return Json({value_, &value}); }

Json Json::operator[](std::string_view key) const {
  const auto* object = as<Object>(value_);
  if (!object) return {};
  // Of two members with one name the later counts.
  const auto found = std::find_if(object->rbegin(), object->rend(),
                                  [key](const auto& member) { return member.name == key; });
  return found == object->rend() ? Json() : child(found->value);
}

Json Json::at(std::size_t index) const {
  const auto* list = as<List>(value_);
  return list && index < list->size() ? child((*list)[index]) : Json();
}

std::size_t Json::size() const {
  if (const auto* list = as<List>(value_)) return list->size();
  if (const auto* object = as<Object>(value_)) return object->size();
  return 0;
}

std::vector<Json> Json::items() const {
  std::vector<Json> items;
  if (const auto* list = as<List>(value_)) {
    items.reserve(list->size());
    for (const auto& item : *list) items.push_back(child(item));
  }
  return items;
}

// Unlike `operator[]`, this returns both of two members with one name, in document order.
std::vector<std::pair<std::string, Json>> Json::members() const {
  std::vector<std::pair<std::string, Json>> members;
  if (const auto* object = as<Object>(value_)) {
    members.reserve(object->size());
    for (const auto& [name, value] : *object) members.emplace_back(name, child(value));
  }
  return members;
}

std::optional<double> Json::number() const {
  if (const auto* number = as<double>(value_)) return *number;
  if (const auto* text = as<std::string>(value_)) return parseNumber(*text);
  return std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
  const auto value = number();
  if (!value) return std::nullopt;
  return wholePart(*value);
}

std::optional<int> Json::toInt() const {
  const auto value = integer();
  if (!value) return std::nullopt;
  // Clamped while still 64 bits wide, so the cast can't wrap: 5,000,000,000 becomes 1,000,000,000.
  return static_cast<int>(std::clamp(*value, -kLargestInt, kLargestInt));
}

std::optional<std::string> Json::text() const {
  if (const auto* text = as<std::string>(value_)) return *text;
  if (const auto* number = as<double>(value_)) return numberText(*number);
  return std::nullopt;
}

bool Json::flag() const {
  if (const auto* flag = as<bool>(value_)) return *flag;
  if (const auto* number = as<double>(value_)) return *number != 0;
  const auto* text = as<std::string>(value_);
  // The comparison is exact, so "TRUE" and "1.0" give false, as do lists, objects and absent
  // values.
  return text && (*text == "true" || *text == "1");
}

std::string Json::dump() const {
  if (const auto* text = as<std::string>(value_)) return quote(*text);
  if (const auto* number = as<double>(value_)) return numberText(*number);
  if (const auto* flag = as<bool>(value_)) return *flag ? "true" : "false";
  if (!present()) return "null";

  // Only a list or an object gets this far. `items` is empty for an object and `members` for a
  // list, so just one of the two loops adds anything.
  std::string inner;
  const auto append = [&inner](const std::string& part) {
    // An empty `inner` marks the first part, which takes no comma before it.
    inner += inner.empty() ? part : "," + part;
  };
  for (const Json& item : items()) append(item.dump());
  for (const auto& [name, value] : members()) append(quote(name) + ":" + value.dump());
  return isList() ? "[" + inner + "]" : "{" + inner + "}";
}

}  // namespace vaxo
