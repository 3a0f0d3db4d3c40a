#include "app/controller/locks.h"

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "app/my_app.h"

namespace vaxo {

void requestLock(const Guid& thing, bool lock, Callback done) {
  const auto apply = [thing, lock, done = std::move(done), asker = app->player] {
    if (Equipment* piece = app->player->equips.find(thing)) piece->lock = lock;
    if (Pet* pet = app->player->pets.find(thing)) pet->lock = lock;
    if (done) done();
    // The session no longer hears a model that has been replaced.
    if (asker != app->player) app->game_logic->refreshCurrentPage();
  };
  app->player->lockAnything(thing, lock, app->game_logic->whileAlive(apply));
}

}  // namespace vaxo
