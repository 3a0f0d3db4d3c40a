#pragma once

#include <cassert>

namespace vaxo {

/// A facility of which the program has one, such as the clock or the settings store.
///
/// Constructing one makes it `T::current()` until it is destroyed. `Platform` owns a full set; a
/// test constructs just those that it needs.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& current() {
    assert(current_ && "this service is not running");
    return *static_cast<T*>(current_);
  }
  static bool running() { return current_ != nullptr; }

 protected:
  Service() : previous_(current_) { current_ = this; }
  ~Service() { current_ = previous_; }

 private:
  static inline Service* current_ = nullptr;
  Service* previous_;
};

}  // namespace vaxo
