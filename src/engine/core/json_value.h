#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/json.h"

// The values that a `Json` shares, for the files that build and read them.
namespace vaxo {
namespace json_detail {

struct Member;
using List = std::vector<Json::Value>;
using Object = std::vector<Member>;

}  // namespace json_detail

struct Json::Value {
  std::variant<std::monostate, bool, double, std::string, json_detail::List, json_detail::Object>
      held;
};

namespace json_detail {

using Value = Json::Value;

struct Member {
  std::string name;
  Value value;
};

/// Readers recurse over documents, so depth is bounded where they enter.
inline constexpr std::size_t kDeepestNesting = 128;

/// Reads a whole document into `root`. False, with `root` in any state, when the text is not
/// strict JSON or nests more deeply than the bound.
bool read(std::string_view text, Value& root);

}  // namespace json_detail
}  // namespace vaxo
