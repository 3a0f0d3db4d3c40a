#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "support/journey.h"
#include "support/scripted_peer.h"

namespace vaxo {

/// The arguments of that method's calls to the phone since the last look at any.
inline std::vector<std::string> callsOf(std::string_view method) {
  std::vector<std::string> arguments;
  for (const auto& call : CallRecord::current().take()) {
    if (call.method == method) arguments.push_back(call.argsJson());
  }
  return arguments;
}

/// A game session, begun without the login, whose servers say only what the test tells them to.
/// Unless told otherwise they have no news and refuse everything else.
class ScriptedSession : public Journey {
 protected:
  explicit ScriptedSession(DriverOptions options = {}) : game(start(scripted(std::move(options)))) {
    app->server.SERVER_HOST = ScriptedPeer::kHost;
    app->server.SERVER_PORT = peer.port();
    app->server.SERVER_ID = "1";
    app->server.setUserAndToken("tiger", "token");
  }

  /// A role record of level 75, past all tutorials. `fields` add to it or take precedence.
  static std::string role(const std::string& fields = "") {
    return fmt::format(R"({{"urid": "7", "name": "阿虎", "level": 75, "map": 1001, "bagslots": 30,
                            "petslots": 20, "timegift": 5, "create_date": 1{}{}}})",
                       fields.empty() ? "" : ",", fields);
  }

  /// Starts a session for that role, in place of any that runs.
  void enter(const std::string& fields = "") {
    peer.answer("/role", role(fields));
    GameLogic::init(Json::parse(role(fields)).value());
    game.wait(Driver::kFrameSeconds);
  }

  /// Has the client fetch the role again, and find it so.
  void become(const std::string& fields) {
    peer.answer("/role", role(fields));
    app->game_logic->refreshRoleData();
    game.wait(Driver::kFrameSeconds);
  }

  /// The summaries of the requests since the last call whose paths begin with one of `paths`.
  std::vector<std::string> asked(const std::vector<std::string>& paths) {
    HttpClient::current().waitForTransfers();
    auto requests = peer.takeSummaries();
    std::erase_if(requests, [&](const std::string& request) {
      return std::ranges::none_of(paths, [&](auto& path) { return request.starts_with(path); });
    });
    return requests;
  }

  ScriptedPeer peer;
  Driver& game;

 private:
  DriverOptions scripted(DriverOptions options) {
    peer.answer(ScriptedPeer::kAnyPath, R"({"error": "服务器维护中"})");
    peer.answer("/last", "[]");
    options.ownServer = false;
    options.client.loginServer = {ScriptedPeer::kHost, peer.port()};
    return options;
  }
};

}  // namespace vaxo
