#pragma once

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"
#include "journeys/role_fetch.h"
#include "support/journey.h"

namespace vaxo {

/// A journey of the veteran sample's role, which begins on the hub with nothing in the way. Its
/// steps each leave time for their answers.
class VeteranJourney : public Journey {
 protected:
  static constexpr auto kVeteran = "逐风旅人";
  static constexpr double kLongestFight = 300;
  static constexpr double kAnswerSeconds = 0.2;

  VeteranJourney() { enterGame(game); }

  void settle() { game.wait(kAnswerSeconds); }

  void tap(const Selector& target) {
    game.tap(target);
    settle();
  }

  /// Waits for the idle battle's next fight to end, which fetches the role.
  void awaitEndOfFight() {
    awaitRoleFetch(game, kLongestFight);
    settle();
  }

  Driver& game = start({.sample = "veteran"});
};

}  // namespace vaxo
