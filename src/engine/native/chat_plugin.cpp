/*
 * Relays chat lines between the game's bridge calls and the login server, which it polls by HTTP.
 * "load" creates the `Connection` that the other steps work on, and `signIn` then adds the
 * credentials and starts the polling. From there `poll` posts a request and `onPolled` hands the
 * lines to the game and sets the timer for the next `poll`, so at most one timer is pending.
 * `send` runs beside this loop and may bring the next poll forward.
 */
#include "engine/native/chat_plugin.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/native/native_classes.h"

namespace vaxo {
namespace {

constexpr int kStatusOk = 200;

// A game may stay open all night, so polls are quick only for a while after someone has spoken.
constexpr double kIdlePause = 3;
// Thirty quick polls with a pause of one second keep the chat lively for at least half a minute
// after the last line.
constexpr double kQuickPause = 1;
constexpr int kQuickPolls = 30;
constexpr double kShortestBackOff = 15;
constexpr double kLongestBackOff = 300;

Json recordOf(const std::optional<HttpResponse>& response) {
  // A failed transfer, a status other than 200, a body that isn't a JSON object and an answer with
  // an "error" all become the same absent value, so callers test just for the field they need.
  if (!response || response->status != kStatusOk) return {};
  const Json answer = Json::parse(response->body).value_or(Json());
  return answer.isObject() && !answer["error"].present() ? answer : Json();
}

}  // namespace

ChatPlugin::ChatPlugin(CallBridge& bridge, std::string server) : server_(std::move(server)) {
  using native_class::kChat;
  using Text = const std::string&;

  // The server learns a line's sender from the credentials, and lets friends talk without further
  // ado. So it has no use for the ids, the name and the VIP level that these calls claim.
  bridge.define(kChat, "load", [this](Text /*urid*/, Text scid, const NativeCallback& notify) {
    // A new connection drops the former one with its credentials, cursor and timer, so `signIn`
    // has to follow each "load" before anything is sent.
    connection_ = std::make_unique<Connection>();
    connection_->notify = notify;
    connection_->worldConversation = scid;
    return true;
  });
  bridge.define(kChat, "sendMsg",
                [this](Text /*type*/, Text text, Text /*name*/, std::int64_t /*vip*/, Text to) {
                  send(text, to);
                });
  bridge.define(kChat, "createConv", [](Text /*from*/, Text /*to*/, Text /*conversation*/) {});
  bridge.define(kChat, "setCurWorldConv", [this](Text conversation) {
    if (connection_) connection_->worldConversation = conversation;
  });
  bridge.define(kChat, "setFamilyConv", [this](Text conversation) {
    if (connection_) connection_->familyConversation = conversation;
  });
}

void ChatPlugin::signIn(std::string username, std::string token) {
  if (!connection_ || token.empty()) return;
  connection_->credentials = {{"username", std::move(username)}, {"token", std::move(token)}};
  pollAfter(0);
}

void ChatPlugin::signOut() { connection_.reset(); }

void ChatPlugin::send(const std::string& text, const std::string& to) {
  // Credentials stay empty until `signIn`, so a line sent earlier is dropped without a word to the
  // game.
  if (!connection_ || connection_->credentials.empty()) return;
  const auto onSent = [this](const Json& answer) {
    if (!answer["id"].present()) return log::info("a chat line was not delivered");
    connection_->quickPollsLeft = kQuickPolls;
    // With no timer active a poll is under way, and its `onPolled` picks the quick pause by
    // itself. Setting a timer here as well would start a second chain of polls.
    if (connection_->nextPoll.active()) pollAfter(kQuickPause);
  };
  post("/chat/send", {{"text", text}, {"to", to}}, onSent);
}

void ChatPlugin::pollAfter(double seconds) {
  connection_->nextPoll = connection_->timeout(seconds, [this] { poll(); });
}

void ChatPlugin::poll() {
  FormFields fields;
  if (connection_->cursor) fields.emplace_back("after", *connection_->cursor);
  post("/chat/poll", std::move(fields),
       [this, room = connection_->worldConversation](const Json& answer) {
         onPolled(answer, room);
       });
}

void ChatPlugin::onPolled(const Json& answer, const std::string& room) {
  Connection& connection = *connection_;
  const auto cursor = answer["cursor"].text();
  if (!cursor || !answer["lines"].isList()) {
    // The pause doubles with each failure in a row: from 0 it is raised to 15, then goes 30, 60,
    // 120, 240 and stays at 300 seconds.
    connection.backOff = std::clamp(2 * connection.backOff, kShortestBackOff, kLongestBackOff);
    return pollAfter(connection.backOff);
  }
  connection.backOff = 0;
  connection.cursor = cursor;

  for (const Json& line : answer["lines"].items()) {
    // A line without "m" is dropped if the world conversation has changed since the poll was sent;
    // lines with "m" pass regardless of the room.
    const bool isOfRoomLeft = !line["m"].present() && room != connection.worldConversation;
    if (isOfRoomLeft) continue;
    connection.notify(line.dump());
    connection.quickPollsLeft = kQuickPolls;
  }
  if (connection.quickPollsLeft == 0) return pollAfter(kIdlePause);
  --connection.quickPollsLeft;
  pollAfter(kQuickPause);
}

void ChatPlugin::post(const char* path, FormFields fields, Done done) const {
  fields.insert(fields.end(), connection_->credentials.begin(), connection_->credentials.end());
  fields.emplace_back("room", connection_->worldConversation);
  fields.emplace_back("family", connection_->familyConversation);
  const auto onFinish = [done = std::move(done)](const std::optional<HttpResponse>& response) {
    done(recordOf(response));
  };
  // `whileAlive` ties the answer to this connection, so `done` may use `connection_` without a
  // check: after `signOut` or a new "load" the old answer is not delivered.
  HttpClient::current().send({.url = server_ + path, .fields = std::move(fields)},
                             connection_->whileAlive(onFinish));
}

}  // namespace vaxo
