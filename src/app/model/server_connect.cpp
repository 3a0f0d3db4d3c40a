/*
 * Sends the calls to the game server and turns each response into a value or a failure text.
 * `requestAPI` demands a login and adds the credentials, then `reqAPI` finds the key's row, checks
 * its fields, builds the request and sends it. When the response comes, `decodeAnswer` judges it
 * and the reply gets the result, except when the session was lost. Credentials and the server's
 * address must therefore be set before the first call.
 */
#include "app/model/server_connect.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/config/config.h"
#include "app/model/answers.h"
#include "app/model/api_table.h"
#include "engine/core/log.h"
#include "engine/native/device.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

// Matched against the whole failure text of an answer, not a part of it.
constexpr std::string_view kSessionLost = "0x443";

// Removes every earlier field of that name first, so the form holds the name once and a caller's
// own `username` or `token` can't travel beside the real one.
void setField(Form& form, std::string name, FormValue value) {
  std::erase_if(form, [&](const auto& field) { return field.first == name; });
  form.emplace_back(std::move(name), std::move(value));
}

// A field without text counts as missing, because `getCusRequest` would leave it out of the
// request.
bool hasField(const Form& form, std::string_view name) {
  return std::ranges::any_of(
      form, [&](const auto& field) { return field.first == name && field.second.text(); });
}

void logError(const Result<Json>& answer) {
  if (!answer) log::warn("Error :{}", answer.error());
}

// The order of the checks matters: the status comes before the body, and an empty body is accepted
// before the parse, which it wouldn't pass. An answer that carries an error is a failure even with
// a good status.
Result<Json> decodeAnswer(const std::optional<HttpResponse>& response) {
  if (!response) return failure(kRequestFailed);
  if (response->status != kHttpOk) {
    return failure(fmt::format("req failed,check the code key {}", response->status));
  }
  if (response->body.empty()) return Json::emptyObject();

  // A gateway's error page or a cut-off body must not pass for a success.
  const auto answer = Json::parse(response->body);
  if (!answer) return failure(kRequestFailed);
  if (const auto error = errorOf(*answer)) return failure(*error);
  return *answer;
}

}  // namespace

ServerConnect::ServerConnect(Endpoint loginServer, Endpoint messageServer, std::string channelId)
    : loginServer_(std::move(loginServer)),
      messageServer_(std::move(messageServer)),
      channelId_(std::move(channelId)) {}

void ServerConnect::setUserAndToken(std::string username, std::string token) {
  credentials_ = {std::move(username), std::move(token)};
}

void ServerConnect::requestAPI(Form params, std::string_view key, Reply<Json> reply) {
  // From here on the reply can be called without a check, which `reqAPI` relies on. With this
  // default, failures are logged and successes pass silently.
  if (!reply) reply = logError;
  if (!isLogin()) return reply(failure("login first,ples"));

  setField(params, "username", credentials_.username);
  setField(params, "token", credentials_.token);
  if (key == "role") {
    setField(params, "platform", device::kPlatform);
    setField(params, "ver", PATCH_VERSION);
    setField(params, "build", VAXO_BUILD);
    setField(params, "sid", Settings::current().getString("SID"));
  }
  reqAPI(params, key, std::move(reply));
}

void ServerConnect::requestAPI(std::string_view key, Reply<Json> reply) {
  requestAPI({}, key, std::move(reply));
}

// An empty body reaches this point as an empty object, a success for `requestAPI`; `requireRecord`
// is put in front of the reply to turn that away.
void ServerConnect::requestRoleRecord(Form params, std::string_view key, Reply<Json> reply) {
  requestAPI(std::move(params), key, reading(requireRecord, std::move(reply)));
}

// Every failure found before sending goes to the reply at once, so a caller may be answered before
// this method returns.
void ServerConnect::reqAPI(const Form& params, std::string_view key, Reply<Json> reply) {
  const ApiRow* row = findApi(key);
  if (!row) return reply(failure("no api"));
  for (const std::string_view name : row->params) {
    // Empty names in the row's list are passed over and demand nothing.
    if (!name.empty() && !hasField(params, name)) {
      return reply(failure(fmt::format("params missing {} ----- missing", name)));
    }
  }

  auto request =
      getCusRequest({SERVER_HOST, SERVER_PORT}, fmt::format("/{}", row->path), params, row->method);
  if (!request) return reply(failure("can not get request"));

  // The callback uses `this` to emit the signal and runs after this method has returned, so it is
  // tied to `owner_` when it is sent.
  auto onFinish = [this, reply = std::move(reply)](const std::optional<HttpResponse>& response) {
    auto answer = decodeAnswer(response);
    if (!answer && answer.error() == kSessionLost) return sessionLost.emit();
    reply(std::move(answer));
  };
  HttpClient::current().send(std::move(*request), owner_.whileAlive(std::move(onFinish)));
}

std::optional<HttpRequest> ServerConnect::getCusRequest(const Endpoint& server,
                                                        std::string_view path, const Form& params,
                                                        HttpMethod method) {
  if (server.host.empty()) return std::nullopt;

  HttpRequest request{fmt::format("http://{}:{}{}", server.host, server.port, path), method};
  // A value without text is left out altogether, so callers can list optional fields without
  // testing them first.
  for (const auto& [name, value] : params) {
    if (const auto& text = value.text()) request.fields.emplace_back(name, *text);
  }
  if (DEBUG > 0) log::info("{}{}", method == HttpMethod::kPost ? "POST :" : "GET :", request.url);
  return request;
}

}  // namespace vaxo
