// The calls of `ServerConnect` to the login server and the message server.

#include "app/config/config.h"
#include "app/model/answers.h"
#include "app/model/server_connect.h"
#include "engine/native/device.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

// The answer to a call whose ids are empty; it comes without a request being made.
const std::string kBadArguments = "参数有误 - 0";
const std::string kNotEntered = "请登陆后尝试";

// Members that are missing become empty strings. An answer without a token is thus no failure
// here, but storing it would leave `isLogin` false.
TokenAnswer readTokenAnswer(const Json& answer) {
  return {answer["username"].text().value_or(""), answer["token"].text().value_or("")};
}

}  // namespace

// The texts for one group of calls. The struct is copied into callbacks that run later, so its
// pointers must lead to text that lives as long as the program, as literals do.
struct ServerConnect::FailureTexts {
  const char* transport;
  /// For a status other than 200, and for a body that doesn't decode.
  const char* badAnswer;
  /// Null where the caller isn't told.
  const char* noRequest;
};

// The endings 0 and 1 tell a missing response from an unusable one.
const ServerConnect::FailureTexts ServerConnect::kAccountFailures{
    "请求失败,请检查网络环境 - 0", "请求失败,请检查网络环境 - 1", "无法发起请求 - 0"};
// Both failures after sending share one text here, so a caller can't tell them apart.
const ServerConnect::FailureTexts ServerConnect::kEntryFailures{
    "Login Fail! Please Check Network", "Login Fail! Please Check Network", "Cannot Request Login"};
// Takes its texts from `kAccountFailures` and has to stay below it, since objects of one file are
// initialised in the order of their definitions. The null makes a message call end silently when
// the server has no address.
const ServerConnect::FailureTexts ServerConnect::kMessageFailures{
    kAccountFailures.transport, kAccountFailures.badAnswer, nullptr};

// The common path of all calls in these two groups. Unlike `requestAPI` it needs no login, adds no
// credentials and always posts. An empty reply isn't replaced by a default here, so answers go
// through `tell` instead of a direct call.
void ServerConnect::loginReq(const Endpoint& server, std::string_view path, const Form& params,
                             const FailureTexts& texts, Reply<Json> reply) {
  auto request = getCusRequest(server, path, params, HttpMethod::kPost);
  if (!request) {
    // The null must be tested before a failure is made from it.
    if (texts.noRequest) tell(reply, failure(texts.noRequest));
    return;
  }

  // `texts` is captured by value because the callback outlives this call.
  auto onFinish = [texts, reply = std::move(reply)](const std::optional<HttpResponse>& response) {
    if (!response) return tell(reply, failure(texts.transport));
    // With another status the body isn't even parsed. An empty body gets no exception as it does
    // in `decodeAnswer`.
    const auto answer = response->status == kHttpOk ? Json::parse(response->body) : std::nullopt;
    if (!answer) return tell(reply, failure(texts.badAnswer));
    // The server's own error takes precedence over the texts of the group.
    if (const auto error = errorOf(*answer)) return tell(reply, failure(*error));
    tell(reply, *answer);
  };
  HttpClient::current().send(std::move(*request), owner_.whileAlive(std::move(onFinish)));
}

void ServerConnect::login(const std::string& username, const std::string& password,
                          Reply<Json> reply) {
  const Form params{{"uname", username},
                    {"pw", password},
                    {"ver", PATCH_VERSION},
                    {"verify", 1},
                    {"build", VAXO_BUILD}};
  loginReq(loginServer_, "/dev/login", params, kAccountFailures, std::move(reply));
}

void ServerConnect::register_(const std::string& username, const std::string& password,
                              Reply<Json> reply) {
  const Form params{{"uname", username}, {"pw", password}, {"ver", PATCH_VERSION}, {"verify", 1}};
  loginReq(loginServer_, "/dev/register", params, kAccountFailures, std::move(reply));
}

void ServerConnect::autologin(const std::string& uid, Reply<Json> reply) {
  // Leaves before the request is built, so without a reply nothing is sent and no guest account
  // comes into being.
  if (!reply) return;
  const Form params{{"ver", PATCH_VERSION},
                    {"uid", unlessEmpty(uid)},
                    {"verify", oneIf(channelId_ == kOwnChannelId)}};
  loginReq(loginServer_, "/autologin", params, kEntryFailures, std::move(reply));
}

// Without a `pwd` the field has no text, and `getCusRequest` sends the account and the uid alone.
void ServerConnect::accountbind(const std::string& account, const std::string& uid,
                                Reply<Json> reply, const std::optional<std::string>& pwd) {
  loginReq(loginServer_, "/bind", {{"account", account}, {"uid", uid}, {"pwd", pwd}},
           kAccountFailures, std::move(reply));
}

// Only fetches the credentials. The caller has to hand them to `setUserAndToken` before
// `requestAPI` lets anything through.
void ServerConnect::gettoken(const std::string& uid, const std::string& sid,
                             Reply<TokenAnswer> reply) {
  if (uid.empty() || sid.empty()) return tell(reply, failure(kBadArguments));
  loginReq(loginServer_, "/enter", {{"uid", uid}, {"sid", sid}, {"verify", PATCH_VERSION}},
           kEntryFailures, reading(readTokenAnswer, std::move(reply)));
}

// Has the same guard as `gettoken`, but passes the answer on as it came.
void ServerConnect::getroleSimpleInfo(const std::string& uid, const std::string& sid,
                                      Reply<Json> reply) {
  if (uid.empty() || sid.empty()) return tell(reply, failure(kBadArguments));
  loginReq(loginServer_, "/roleinfo", {{"uid", uid}, {"sid", sid}}, kEntryFailures,
           std::move(reply));
}

// The fields that describe this client, shared by the announcement and chat room calls. The
// channel id itself is sent only here; `autologin` merely compares it.
Form ServerConnect::clientFields() const {
  return {{"ver", PATCH_VERSION},
          {"build", VAXO_BUILD},
          {"platform", device::kPlatform},
          {"cid", channelId_}};
}

void ServerConnect::getAnno(Reply<Json> reply) {
  loginReq(loginServer_, "/anno", clientFields(), kAccountFailures, std::move(reply));
}

void ServerConnect::getChatroom(Reply<Json> reply) {
  loginReq(loginServer_, "/chatroom/list", clientFields(), kAccountFailures, std::move(reply));
}

// The server and user ids are read from the settings at each call, not from `SERVER_ID`, so they
// must have been saved there before a code is exchanged.
void ServerConnect::cdkex(const std::string& code, const std::string& rid, Reply<Rewards> reply) {
  auto& settings = Settings::current();
  const Form params{{"cdk", code},
                    {"sid", settings.getString("SID")},
                    {"uid", settings.getString("UID")},
                    {"rid", rid}};
  // Only the `result` member is turned into rewards. An answer with an error never gets this far,
  // as `loginReq` has made it a failure. The lambda captures nothing, so it can be kept until the
  // answer comes.
  const auto read = [](const Json& answer) { return readRewards(answer["result"]); };
  loginReq(loginServer_, "/cdk/exc", params, kAccountFailures, reading(read, std::move(reply)));
}

// Before a server was entered the caller is told so, whereas a message server without an address
// gives no answer at all.
void ServerConnect::shoutMsgs(Reply<Json> reply) {
  if (SERVER_ID.empty()) return tell(reply, failure(kNotEntered));
  loginReq(messageServer_, "/last", {{"sid", SERVER_ID}}, kMessageFailures, std::move(reply));
}

// The time stays text all the way, so it isn't altered by a conversion to a number. One without
// text is sent as "0".
void ServerConnect::shoutMsgWithLst(const FormValue& time, Reply<Json> reply) {
  if (SERVER_ID.empty()) return tell(reply, failure(kNotEntered));
  loginReq(messageServer_, "/msg", {{"sid", SERVER_ID}, {"time", time.text().value_or("0")}},
           kMessageFailures, std::move(reply));
}

}  // namespace vaxo
