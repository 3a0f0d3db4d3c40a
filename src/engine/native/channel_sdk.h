#pragma once

#include <string>

#include "engine/native/call_bridge.h"
#include "engine/native/native_options.h"

namespace vaxo {

/// Stands in for the SDK of an app market. Its market account is this installation: a random id
/// in the `SecretStore`, which the login server turns into a game account.
class ChannelSdk {
 public:
  ChannelSdk(CallBridge& bridge, NativeOptions options);

  /// Does nothing while the client has set no event handler.
  void raiseEvent(const std::string& event) const;

 private:
  bool supports(const std::string& function) const;
  void login(const NativeCallback& reply, const std::string& version) const;

  NativeOptions options_;
  NativeCallback eventHandler_;
};

}  // namespace vaxo
