/*
 * Plays a second account by plain HTTP requests, without a client of its own. The constructor logs
 * in, enters and renames the role in that order, since each step needs an answer from the one
 * before. Everything goes through post(), which runs the driver's frames until the answer is in,
 * so each call also moves the game on.
 */
#include "driver/neighbour.h"

#include <fmt/core.h>

#include "app/model/player.h"
#include "app/my_app.h"

namespace vaxo {
namespace {

std::string textOf(const Json& value) { return value.text().value_or(""); }

}  // namespace

Neighbour::Neighbour(Driver& game, const std::string& name) : game_(game) {
  const std::string uid = textOf(post("/autologin", {})["uid"]);
  const Json entry = post("/enter", {{"uid", uid}, {"sid", app->server.SERVER_ID}});
  // The two requests above went out without credentials; the /role request below already relies on
  // these.
  credentials_ = {{"username", textOf(entry["username"])}, {"token", textOf(entry["token"])}};
  // The role is patched under the name that it has so far, so that is asked for first. The doubled
  // braces are fmt's way to write single ones.
  game.server().patchRole(textOf(post("/role", {})["name"]),
                          fmt::format(R"({{"name":{}}})", Json::quote(name)));
}

void Neighbour::say(const std::string& text, const std::string& room) {
  post("/chat/send", {{"text", text}, {"room", room}});
}

void Neighbour::sayToFamily(const std::string& text) {
  const std::string family = textOf(post("/familyinfo", {})["chatroom"]);
  post("/chat/send", {{"text", text}, {"to", "family"}, {"family", family}});
}

void Neighbour::shout(const std::string& text) { post("/role/broadcast", {{"text", text}}); }

void Neighbour::askFriendship() { post("/role/friends/req", {{"frid", app->player->urid}}); }

void Neighbour::applyToFamily(const std::string& fid) { post("/familyjoin", {{"fid", fid}}); }

void Neighbour::sayInPrivate(const std::string& text) {
  post("/chat/send", {{"text", text}, {"to", app->player->urid}});
}

Json Neighbour::post(const std::string& path, FormFields fields) {
  fields.insert(fields.end(), credentials_.begin(), credentials_.end());
  const std::string url = fmt::format("http://127.0.0.1:{}{}", game_.server().port(), path);

  const Owner waiting;
  std::optional<std::string> body;
  // The callback is tied to `waiting`, so an answer that comes after waitUntil has given up can't
  // write to a `body` that is gone.
  HttpClient::current().send({.url = url, .fields = std::move(fields)},
                             waiting.whileAlive([&](const std::optional<HttpResponse>& response) {
                               // A missing response sets the body too, which ends the wait at once
                               // instead of letting it run to its limit.
                               body = response ? response->body : "";
                             }));
  game_.waitUntil([&] { return body.has_value(); });

  const auto answer = Json::parse(*body);
  if (!answer || (*answer)["error"].present()) throw DriverError(path + " failed: " + *body);
  return *answer;
}

}  // namespace vaxo
