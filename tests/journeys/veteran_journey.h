#pragma once

#include <string>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "journeys/role_fetch.h"
#include "support/journey.h"

namespace vaxo {

/// A journey of the veteran sample's role, whose steps each leave time for their answers.
class VeteranJourney : public Journey {
 protected:
  static constexpr auto kVeteran = "逐风旅人";
  static constexpr double kLongestFight = 180;

  /// Logs in and closes whatever greets the player.
  void enter() {
    game = &start({.sample = "veteran"});
    enterGame(*game);
  }

  /// Changes the role on the server, and has the client fetch it as it does after a fight.
  void change(const std::string& patch) {
    game->server().patchRole(kVeteran, patch);
    app->game_logic->refreshRoleData();
    settle();
  }

  void settle() { game->wait(0.2); }

  void tap(const Selector& target) {
    game->tap(target);
    settle();
  }

  /// Waits for the idle battle's next fight to end, which fetches the role.
  void awaitEndOfFight() {
    awaitRoleFetch(*game, kLongestFight);
    settle();
  }

  Driver* game = nullptr;
};

}  // namespace vaxo
