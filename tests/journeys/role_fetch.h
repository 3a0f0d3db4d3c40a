#pragma once

#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "driver/driver.h"

namespace vaxo {

/// Waits until the session has taken in another role record, as it does after each fight.
inline void awaitRoleFetch(Driver& game, double seconds) {
  const auto before = app->game_logic->record_version();
  game.waitUntil([&] { return app->game_logic->record_version() != before; }, seconds);
}

}  // namespace vaxo
