#include "engine/core/json.h"

#include <algorithm>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"
#include "engine/core/unicode.h"

namespace vaxo {
namespace {

struct Member;
using List = std::vector<Json::Value>;
using Object = std::vector<Member>;

}  // namespace

struct Json::Value {
  std::variant<std::monostate, bool, double, std::string, List, Object> held;
};

namespace {

struct Member {
  std::string name;
  Json::Value value;
};

/// Readers recurse over documents, so depth is bounded where they enter.
constexpr std::size_t kDeepestNesting = 128;
constexpr std::int64_t kLargestInt = 1'000'000'000;

template <class T>
const T* as(const std::shared_ptr<const Json::Value>& value) {
  return value ? std::get_if<T>(&value->held) : nullptr;
}

/// Builds values from the parser's events. The library's own ordered document copies whole
/// subtrees whenever an object grows, which a role record with full bags can't afford. Texts and
/// names are moved out of the parser's buffer, which it clears before it reads the next.
class Builder {
 public:
  Json::Value root;

  bool null() { return put({}); }
  bool boolean(bool value) { return put({value}); }
  bool number_integer(std::int64_t value) { return put({static_cast<double>(value)}); }
  bool number_unsigned(std::uint64_t value) { return put({static_cast<double>(value)}); }
  bool number_float(double value, const std::string&) { return put({value}); }
  bool string(std::string& value) { return put({std::move(value)}); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return open({Object()}); }
  bool start_array(std::size_t) { return open({List()}); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

  bool key(std::string& name) {
    std::get<Object>(open_.back().held).push_back({std::move(name), {}});
    return true;
  }

 private:
  bool open(Json::Value container) {
    open_.push_back(std::move(container));
    return open_.size() <= kDeepestNesting;
  }

  bool close() {
    Json::Value finished = std::move(open_.back());
    open_.pop_back();
    return put(std::move(finished));
  }

  bool put(Json::Value value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (auto* list = std::get_if<List>(&open_.back().held)) {
      list->push_back(std::move(value));
    } else {
      std::get<Object>(open_.back().held).back().value = std::move(value);
    }
    return true;
  }

  std::vector<Json::Value> open_;
};

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
  // The parser refuses invalid UTF-8, so a text is only checked once it has been refused: one
  // player's broken line must not cost everyone the whole answer that carries it.
  Builder builder;
  if (nlohmann::json::sax_parse(text, &builder)) {
    return Json(std::make_shared<const Value>(std::move(builder.root)));
  }
  if (isValidUtf8(text)) return std::nullopt;
  return parse(encodeUtf8(decodeUtf8(text)));
}

Json Json::emptyObject() { return Json(std::make_shared<const Value>(Value{Object()})); }

std::string Json::quote(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::present() const { return value_ && !as<std::monostate>(value_); }
bool Json::isObject() const { return as<Object>(value_) != nullptr; }
bool Json::isList() const { return as<List>(value_) != nullptr; }
bool Json::isText() const { return as<std::string>(value_) != nullptr; }
bool Json::isNumber() const { return as<double>(value_) != nullptr; }
bool Json::isBool() const { return as<bool>(value_) != nullptr; }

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
  return text && (*text == "true" || *text == "1");
}

std::string Json::dump() const {
  if (const auto* text = as<std::string>(value_)) return quote(*text);
  if (const auto* number = as<double>(value_)) return numberText(*number);
  if (const auto* flag = as<bool>(value_)) return *flag ? "true" : "false";
  if (!present()) return "null";

  std::string inner;
  const auto append = [&inner](const std::string& part) {
    inner += inner.empty() ? part : "," + part;
  };
  for (const Json& item : items()) append(item.dump());
  for (const auto& [name, value] : members()) append(quote(name) + ":" + value.dump());
  return isList() ? "[" + inner + "]" : "{" + inner + "}";
}

}  // namespace vaxo
