#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/model/form.h"
#include "app/model/reward_entry.h"
#include "engine/core/json.h"
#include "engine/core/owner.h"
#include "engine/core/result.h"
#include "engine/core/signal.h"
#include "engine/net/http_client.h"

namespace vaxo {

/// What a request fails with when no usable answer came.
inline const std::string kRequestFailed = "请求失败,请检查网络环境";

struct Endpoint {
  std::string host;
  int port = 0;
};

/// The credentials for one game server. They are never stored.
struct TokenAnswer {
  std::string username;
  std::string token;
};

/// The link to the game, login and message servers. Any number of requests may be under way. A
/// reply may be empty, and is called at once when its request can't be sent.
class ServerConnect {
 public:
  ServerConnect(Endpoint loginServer, Endpoint messageServer, std::string channelId);

  // The game server.

  /// Sends the fields and the credentials under an api key. The answer is an object, a list or a
  /// bare text; an empty body gives an empty object.
  void requestAPI(Form params, std::string_view key, Reply<Json> reply);
  void requestAPI(std::string_view key, Reply<Json> reply);
  /// The same for an answer from which a `Player` is built or which one merges: "role", "newrole",
  /// "changePet" and "addpoint". One without fields would blank the role, so it fails instead.
  void requestRoleRecord(Form params, std::string_view key, Reply<Json> reply);

  /// Without arguments it clears the credentials.
  void setUserAndToken(std::string username = {}, std::string token = {});
  /// Both are empty until a server was entered.
  const TokenAnswer& getUserAndToken() const { return credentials_; }
  bool isLogin() const { return !credentials_.token.empty(); }

  /// The game server has ended the session. The request that learnt it is never answered.
  Signal<> sessionLost;

  /// The entered game server, which the login controller sets. Empty before the first entry.
  std::string SERVER_HOST;
  int SERVER_PORT = 0;
  std::string SERVER_ID;

  // The login server. An empty id stands for none.

  void login(const std::string& username, const std::string& password, Reply<Json> reply);
  void register_(const std::string& username, const std::string& password, Reply<Json> reply);
  /// Without a `uid` it makes a new guest account.
  void autologin(const std::string& uid, Reply<Json> reply);
  void accountbind(const std::string& account, const std::string& uid, Reply<Json> reply,
                   const std::optional<std::string>& pwd = {});
  void gettoken(const std::string& uid, const std::string& sid, Reply<TokenAnswer> reply);
  void getroleSimpleInfo(const std::string& uid, const std::string& sid, Reply<Json> reply);
  void getAnno(Reply<Json> reply);
  void getChatroom(Reply<Json> reply);
  /// Exchanges a gift code for the role `rid`.
  void cdkex(const std::string& code, const std::string& rid, Reply<Rewards> reply);

  // The message server. Both answer with a list of messages, newest last.

  void shoutMsgs(Reply<Json> reply);
  /// The messages since `time`, which is the `create` of an earlier message as it was sent.
  void shoutMsgWithLst(const FormValue& time, Reply<Json> reply);

 private:
  struct FailureTexts;
  static const FailureTexts kAccountFailures;
  static const FailureTexts kEntryFailures;
  static const FailureTexts kMessageFailures;

  /// Nothing when the server has no address.
  static std::optional<HttpRequest> getCusRequest(const Endpoint& server, std::string_view path,
                                                  const Form& params, HttpMethod method);
  void reqAPI(const Form& params, std::string_view key, Reply<Json> reply);
  void loginReq(const Endpoint& server, std::string_view path, const Form& params,
                const FailureTexts& texts, Reply<Json> reply);
  Form clientFields() const;

  Endpoint loginServer_;
  Endpoint messageServer_;
  std::string channelId_;
  TokenAnswer credentials_;
  Owner owner_;
};

}  // namespace vaxo
