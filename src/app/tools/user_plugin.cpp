/*
 * Tracks the login state of the channel SDK and reports each change to one handler.
 * setActionListener registers for SDK events and opens the way for login, whose answer arrives
 * later through a callback. A successful answer is cached until the SDK signals a logout. Role
 * reports and exit requests change no state, and their failures are only logged.
 */
#include "app/tools/user_plugin.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace vaxo {

void UserPlugin::setActionListener(Handler handler) {
  handler_ = std::move(handler);
  // Set before the registration, so that logins stay ignored if it fails.
  status_ = LoginStatus::kLoginUnWork;
  const auto set = _call("setEventHandler",
                         {owner_.whileAlive([this](const std::string& event) { onEvent(event); })});
  if (!set) return report(ActionCode::kInitFail, set.error());
  // The state changes before the report, so the handler may call login from within it.
  status_ = LoginStatus::kLoginOut;
  report(ActionCode::kInitSuccess, "init success");
}

void UserPlugin::login(const std::string& version) {
  if (status_ == LoginStatus::kLoginUnWork || status_ == LoginStatus::kLogining) return;
  if (status_ == LoginStatus::kLogined) return report(ActionCode::kLoginSuccess, cacheInfo_);

  // Set before the call, because an answer that came during it would otherwise be overwritten.
  status_ = LoginStatus::kLogining;
  const auto started =
      _call("login",
            {owner_.whileAlive([this](const std::string& text) { onLoginAnswer(text); }), version});
  // This returns the state to logged out, so that another login can be tried.
  if (!started) failLogin(started.error());
}

void UserPlugin::callFuncWithParam(std::string_view name, const RoleReport& role) {
  if (name == "submitLoginGameRole") submitLoginGameRole(role);
  if (name == "exit") exit();
}

void UserPlugin::submitLoginGameRole(const RoleReport& role) {
  // The names bind by position to the fields of RoleReport, so a new field order there would
  // silently swap values of the same type.
  const auto& [zoneId, zoneName, roleId, roleName, roleLevel, roleCTime] = role;
  if (!zoneId || !zoneName || !roleId || !roleName || !roleLevel || !roleCTime) return;
  const auto sent = _call("submitLoginGameRole", {*zoneId, *zoneName, *roleId, *roleName,
                                                  std::to_string(*roleLevel), *roleCTime});
  if (!sent) log::warn("the role was not reported: {}", sent.error());
}

void UserPlugin::exit() {
  if (const auto started = _call("exit"); !started) log::warn("no exit: {}", started.error());
}

void UserPlugin::onLoginAnswer(const std::string& text) {
  const Json answer = Json::parse(text).value_or(Json());
  if (!answer.isObject()) return failLogin("");
  const Json error = answer["error"];
  // A boolean error counts only when true: {"error":false} is a success. Any other error that is
  // present means failure, and its text, or else its JSON, becomes the message.
  if (error.isBool() ? error.flag() : error.present()) {
    return failLogin(error.text().value_or(error.dump()));
  }
  cacheInfo_ = text;
  status_ = LoginStatus::kLogined;
  report(ActionCode::kLoginSuccess, text);
}

void UserPlugin::onEvent(const std::string& event) {
  if (event == "exitSDK") {
    report(ActionCode::kExitPage, "exit");
  } else if (event == "logout") {
    status_ = LoginStatus::kLoginOut;
    // With the cache empty and the state logged out, a login made by the handler asks the SDK
    // anew.
    cacheInfo_.clear();
    report(ActionCode::kAccountSwitchFail);
  }
}

void UserPlugin::failLogin(const std::string& message) {
  status_ = LoginStatus::kLoginOut;
  report(ActionCode::kLoginFail, message);
}

void UserPlugin::report(ActionCode code, std::string message) {
  // The handler may replace itself.
  if (const Handler handler = handler_) handler(*this, code, message);
}

}  // namespace vaxo
