#pragma once

#include <string>

#include "app/controller/battle_logic.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "support/journey.h"
#include "support/scripted_peer.h"

namespace vaxo {

/// A veteran on the battle screen whose game server is a scripted peer. The first countdown has
/// just started.
class ScriptedBattle : public Journey {
 protected:
  static constexpr double kStep = 1.65;

  /// Fighters' records without their closing brace, so that a script can add fields.
  const std::string role = R"({"side":0,"positionIdx":0,"name":"阿力")";
  const std::string wolf = R"({"side":0,"positionIdx":1,"name":"小狼","QZID":20216)";
  const std::string boar = R"({"side":1,"positionIdx":0,"name":"野猪","QZID":20001)";
  const std::string opening = R"({"fe":"init","data":[)" + role + "}," + wolf + "}," + boar + "}]}";

  ScriptedBattle() {
    enterGame(game);
    app->battle->releaseAll();
    app->server.requestAPI(
        "role", [this](Result<Json> record) { peer.answer("/role", record.value().dump()); });
    game.tap(kBattleTab);
    game.wait(0.1);
    app->server.SERVER_PORT = peer.port();
    app->battle->start();
  }

  /// The role hits the boar.
  std::string blow(int damage, int round = 1) const {
    return R"({"fe":"att","rou":)" + std::to_string(round) + R"(,"att":)" + role + R"(},"def":)" +
           boar + R"(},"dam":)" + std::to_string(damage) + "}";
  }

  /// The answer of a won fight with these events between its opening and its end.
  std::string fightOf(const std::string& events, int cooldown = 3) const {
    return R"({"fr":[{"QZID":90005,"COUNT":120},{"QZID":7,"COUNT":1}],"fd":[)" + opening + "," +
           events + R"(,{"fe":"win","cd":)" + std::to_string(cooldown) + "}]}";
  }

  /// Runs until the next request, which must be this one, and returns the seconds that took.
  double secondsUntil(const std::string& request) {
    const double started = Scheduler::current().time();
    std::vector<std::string> sent;
    game.waitUntil([&] { return !(sent = peer.takeSummaries()).empty(); });
    // The fields that the server link adds to "/role" are none of the loop's business.
    if (sent.front().starts_with("/role ")) sent.front() = "/role";
    EXPECT_THAT(sent, testing::ElementsAre(request));
    return Scheduler::current().time() - started;
  }

  ScriptedPeer peer;
  Driver& game = start({.sample = "veteran"});
};

}  // namespace vaxo
