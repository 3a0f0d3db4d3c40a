#pragma once

#include <any>
#include <map>
#include <string>

#include "server/core/json.h"

namespace vaxo::server {

/// What features keep on a role for themselves. A feature declares a struct in its own file:
///
///     struct ShopState {
///       static constexpr auto kKey = "shop";
///       std::vector<int> goods;
///       VAXO_JSON_MEMBERS(ShopState, goods)
///     };
///
/// and changes `role.features.of<ShopState>()` in place; it is saved with the role.
class FeatureStates {
 public:
  template <typename State>
  State& of() {
    auto found = open_.find(State::kKey);
    if (found == open_.end()) {
      const auto write = [](const std::any& state) {
        return Json(std::any_cast<const State&>(state));
      };
      found = open_.emplace(State::kKey, Open{read<State>(), write}).first;
    }
    return std::any_cast<State&>(found->second.state);
  }

  /// A copy, for roles that are only looked at.
  template <typename State>
  State read() const {
    const auto found = open_.find(State::kKey);
    if (found != open_.end()) return std::any_cast<State>(found->second.state);
    return stored_.value(State::kKey, State{});
  }

  friend void to_json(Json& json, const FeatureStates& states) {
    json = states.stored_;
    for (const auto& [key, open] : states.open_) json[key] = open.write(open.state);
  }

  friend void from_json(const Json& json, FeatureStates& states) {
    states.stored_ = json;
    states.open_.clear();
  }

  bool operator==(const FeatureStates& other) const { return Json(*this) == Json(other); }

 private:
  struct Open {
    std::any state;
    Json (*write)(const std::any&);
  };

  Json stored_ = Json::object();
  std::map<std::string, Open> open_;
};

}  // namespace vaxo::server
