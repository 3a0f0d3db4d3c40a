#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/model/server_entry.h"
#include "app/tools/user_plugin.h"
#include "engine/core/json.h"
#include "engine/core/owner.h"

namespace vaxo {

class CCSNode;
class NetLoading;

/// The road from the login scene to a game session: logging in, choosing a server, and fetching or
/// creating the role. It does one action at a time and ignores others meanwhile. There is one for
/// the whole run, `app->state<LoginLogic>()`.
class LoginLogic : public Owner {
 public:
  /// Starts listening to the channel SDK's user plug-in, when there is one.
  LoginLogic() { Init(); }

  /// Logs in through the channel SDK or, without one, to the account of that name.
  void OnLogin(const std::string& username = {}, const std::string& password = {});
  /// Logs in as a guest; without a `uid`, as a new one.
  void OnAutoLogin(const std::string& uid = {});
  void register_(const std::string& username, const std::string& password);
  /// Creates `new_role()` on the entered server and starts the game session with it.
  void CreateRole();

  /// Stops waiting for the action under way, whose answer never comes when the session was lost.
  void endAction() { isConn_ = false; }

  /// Shows or hides the login scene's text fields.
  std::function<void(bool visible)> senceVisiable;

 private:
  struct LoginAnswer;

  void Init();
  /// False while another action is under way.
  bool beginAction();
  Reply<Json> accountLoggedIn(const std::string& password);
  void offerServers(const LoginAnswer& answer);

  void oauthHandler(UserPlugin& plugin, UserPlugin::ActionCode code, const std::string& msg);
  void onChannelLogin(LoginAnswer result);
  void offerBinding(const LoginAnswer& result, const std::string& guestUid);
  void continueAs(const LoginAnswer& account);
  void onChannelLogout();

  void showServerPage_(const Json& servers, const std::string& uid);
  void showTextFields(bool visible) const;
  void enterServer(const ServerEntry& server, const std::string& uid);
  void selectServer(const ServerEntry& server);
  void onRoleFetched(NetLoading& loading, const Result<Json>& record);
  void preloadVoices(NetLoading& loading, bool withRoleCreation, Callback done);
  void startSession(const Json& roleRecord);

  bool isConn_ = false;
  /// An account login is refused before this second of the wall clock.
  std::int64_t last_req_time = -1;
  /// Null until the plug-in has reported its initialisation.
  UserPlugin* user_plugin = nullptr;
  ServerEntry server_;
  Weak<CCSNode> _curServerPage;
  Timer schLoad_;
  bool hasStartedSession_ = false;
  /// The ids that channel accounts got by a binding in this run. Until its logout the channel SDK
  /// repeats its first answer, whose id no longer leads to the player's roles.
  std::map<std::string, std::string> boundUids_;
};

/// Whether a user name or a password is at least 8 characters long, all ASCII letters and digits.
bool isWellFormedCredential(std::string_view text);

}  // namespace vaxo
