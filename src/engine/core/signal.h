#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/owner.h"

namespace vaxo {

/// An event with any number of listeners, each of which lasts as long as its owner.
template <class... Args>
class Signal {
 public:
  void connect(const Owner& owner, std::function<void(Args...)> listener) {
    std::erase_if(listeners_, [](const Listener& each) { return each.owner.expired(); });
    listeners_.push_back({owner.watch(), std::move(listener)});
  }

  /// Whether some listener's owner is still alive.
  bool connected() const {
    return std::ranges::any_of(listeners_,
                               [](const Listener& each) { return !each.owner.expired(); });
  }

  void emit(Args... args) const {
    // A listener may connect another, or destroy the signal.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (!listener.owner.expired()) listener.call(args...);
    }
  }

 private:
  struct Listener {
    Watch owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace vaxo
