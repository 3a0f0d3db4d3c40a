#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/diagnostics.h"
#include "engine/native/call_bridge.h"

namespace vaxo {

/// What the wrappers of the channel SDK share: calls to the SDK's native class.
class InterfaceBase {
 public:
  /// True only when the SDK can be asked and says yes.
  bool isFunctionSupported(const std::string& name) const {
    return _call<bool>("isFunctionSupported", {name}).value_or(false);
  }

 protected:
  template <class R = void>
  Result<R> _call(const std::string& method, std::vector<NativeValue> args = {}) const {
    if (!sdkClass_) return failure("can not get sdk class");
    return CallBridge::call<R>(*sdkClass_, method, std::move(args));
  }

  std::optional<std::string> sdkClass_;
};

/// One of the SDK's services, which can't exist before the SDK's class is known.
class PluginBase : public InterfaceBase {
 protected:
  explicit PluginBase(std::string sdkClass) {
    if (sdkClass.empty()) throw ProgrammingError("no Sdk Class 4 plugin");
    sdkClass_ = std::move(sdkClass);
  }
};

}  // namespace vaxo
