#pragma once

#include <memory>
#include <string>

#include "app/tools/interface_base.h"
#include "app/tools/user_plugin.h"

namespace vaxo {

/// The wrapper of the app market's SDK. The application object holds the one instance.
class SdkInterface : public InterfaceBase {
 public:
  /// Asks the native side which class is the SDK, and gives that class's name.
  Result<std::string> init();
  /// Makes the user plug-in when the SDK offers a login.
  void loadAllPlugins();
  Result<std::string> getChannelId();
  /// Null when the SDK has no login.
  UserPlugin* getUserPlugin();

 private:
  std::optional<std::string> cid_;
  std::unique_ptr<UserPlugin> uplu_;
};

}  // namespace vaxo
