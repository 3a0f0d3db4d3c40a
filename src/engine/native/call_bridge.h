#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/owner.h"
#include "engine/core/result.h"
#include "engine/core/service.h"

namespace vaxo {

/// A function of the client that the native side calls later, in a frame of its own.
using NativeCallback = std::function<void(const std::string&)>;

/// The kinds that cross the bridge: nothing, text, integer, number, boolean and callback.
using NativeValue =
    std::variant<std::monostate, std::string, std::int64_t, double, bool, NativeCallback>;

/// The one way into the phone's native code: static methods, named by class path and method name.
/// Every call that arrives is noted in the `CallRecord`.
class CallBridge : public Service<CallBridge> {
 public:
  /// Calls a method whose result has the kind `R`. Fails, without running anything, when there is
  /// no bridge or no such method, or when the method's kinds differ from the call's.
  template <class R = void>
  static Result<R> call(const std::string& classPath, const std::string& method,
                        std::vector<NativeValue> args = {}) {
    return invoke(classPath, method, std::move(args), kindOf<R>()).map([](NativeValue result) {
      if constexpr (!std::is_void_v<R>) return std::get<R>(std::move(result));
    });
  }

  static bool hasClass(const std::string& classPath);

  /// Offers a method. Its kinds are those of the lambda's parameters and result.
  void define(const std::string& classPath, const std::string& method, auto body) {
    classes_[classPath][method] = describe(std::function(std::move(body)));
  }
  /// Offers a class that has no methods.
  void defineClass(const std::string& classPath) { classes_[classPath]; }

 private:
  /// The index of an alternative of `NativeValue`.
  using Kind = std::size_t;

  struct Method {
    std::vector<Kind> parameters;
    Kind result = 0;
    std::function<NativeValue(const std::vector<NativeValue>&)> body;
  };

  template <class T>
  static Kind kindOf() {
    using Held = std::conditional_t<std::is_void_v<T>, std::monostate, std::decay_t<T>>;
    return NativeValue(std::in_place_type<Held>).index();
  }

  template <class R, class... Args>
  static Method describe(std::function<R(Args...)> body) {
    const auto run = [body](const std::vector<NativeValue>& args) -> NativeValue {
      [[maybe_unused]] auto next = args.begin();
      // Braces evaluate from left to right, which a call's parentheses would not promise.
      const std::tuple<std::decay_t<Args>...> typed{std::get<std::decay_t<Args>>(*next++)...};
      if constexpr (std::is_void_v<R>) {
        std::apply(body, typed);
        return {};
      } else {
        return std::apply(body, typed);
      }
    };
    return {{kindOf<Args>()...}, kindOf<R>(), run};
  }

  static Result<NativeValue> invoke(const std::string& classPath, const std::string& method,
                                    std::vector<NativeValue> args, Kind result);
  NativeCallback deferred(NativeCallback callback) const;

  std::map<std::string, std::map<std::string, Method>> classes_;
  Owner owner_;
};

}  // namespace vaxo
