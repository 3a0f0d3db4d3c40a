#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/tools/interface_base.h"
#include "engine/core/owner.h"

namespace vaxo {

/// The entered role, as the channel SDK is told of it. It is sent only when complete.
struct RoleReport {
  std::optional<std::string> zoneId;
  std::optional<std::string> zoneName;
  std::optional<std::string> roleId;
  std::optional<std::string> roleName;
  std::optional<int> roleLevel;
  std::optional<std::int64_t> roleCTime;
};

/// The channel SDK's account: login, logout and exit events, and role reports.
class UserPlugin : public PluginBase {
 public:
  enum class LoginStatus { kLoginOut = 1, kLogining, kLogined, kLoginUnWork };

  enum class ActionCode {
    kInitSuccess = 0,
    kInitFail,
    kLoginSuccess,
    kLoginNetworkError,
    kLoginNoNeed,
    kLoginFail,
    kLoginCancel,
    kLogoutSuccess,
    kLogoutFail,
    kPlatformEnter,
    kPlatformBack,
    kPausePage,
    kExitPage,
    kAntiAddictionQuery,
    kRealNameRegister,
    kAccountSwitchSuccess,
    kAccountSwitchFail,
    kOpenShop,
    kUserExtension = 50000,
  };

  /// The message of `kLoginSuccess` is the login answer's JSON text. No message is "".
  using Handler = std::function<void(UserPlugin&, ActionCode, const std::string& message)>;

  explicit UserPlugin(std::string sdkClass) : PluginBase(std::move(sdkClass)) {}

  /// Calls the handler at once with `kInitSuccess` or `kInitFail`. Logins are ignored until the
  /// former. The SDK's logout arrives as `kAccountSwitchFail`.
  void setActionListener(Handler handler);
  /// Ignored while a login runs. Once logged in, it repeats the answer at once.
  void login(const std::string& version);

  /// Runs "submitLoginGameRole" or "exit"; any other name does nothing.
  void callFuncWithParam(std::string_view name, const RoleReport& role = {});
  void submitLoginGameRole(const RoleReport& role);
  /// Starts the SDK's own exit flow.
  void exit();

  LoginStatus status() const { return status_; }

  /// The channel id.
  std::optional<std::string> cid;

 private:
  void onLoginAnswer(const std::string& text);
  void onEvent(const std::string& event);
  void failLogin(const std::string& message);
  void report(ActionCode code, std::string message = {});

  Handler handler_;
  LoginStatus status_ = LoginStatus::kLoginUnWork;
  std::string cacheInfo_;
  Owner owner_;
};

}  // namespace vaxo
