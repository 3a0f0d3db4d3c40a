#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/scheduler.h"

namespace vaxo {

/// A callback that does nothing once its owner is gone.
template <class F>
struct OwnedCallback {
  Watch owner;
  mutable F callback;

  template <class... Args>
  requires std::invocable<F&, Args...>
  void operator()(Args&&... args) const {
    if (!owner.expired()) callback(std::forward<Args>(args)...);
  }
};

/// Something that deferred work is tied to. Answers and timers outlive pages, so every callback
/// that runs later is made through its owner and is dropped with it; that makes capturing `this`
/// safe. Derive from it, or hold one as a member.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  /// Wraps `callback` so that it does nothing once this owner is gone.
  template <class F>
  OwnedCallback<F> whileAlive(F callback) const {
    return {watch(), std::move(callback)};
  }

  /// Runs `callback` once after the delay; with 0, in the next frame.
  void after(double seconds, Callback callback) const;
  /// The same, with a handle that can stop it.
  Timer timeout(double seconds, Callback callback) const;
  /// Runs `callback` at that interval, first after one interval.
  Timer every(double seconds, Callback callback) const;

  Watch watch() const;

  /// Drops every timer and callback made so far, as if the owner had died and been made anew.
  void dropCallbacks() { token_.reset(); }

 private:
  mutable std::shared_ptr<const void> token_;
};

/// A pointer to an `Owner` that turns null when it is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T& target) : target_(&target), alive_(target.watch()) {}

  T* get() const { return alive_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  Watch alive_;
};

}  // namespace vaxo
