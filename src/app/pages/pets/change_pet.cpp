/*
 * Sends the slot change as a server request; when the reply comes, `done` runs before a notice is
 * shown and the returned record is applied to the player.
 */
#include "app/pages/pets/change_pet.h"

#include "app/controller/game_logic.h"
#include "app/my_app.h"

namespace vaxo {

void changePet(TeamPosition position, const Guid& pet, NoticeLine announcement,
               std::function<void(bool changed)> done) {
  const auto onRecord = [announcement = std::move(announcement),
                         done = std::move(done)](const Result<Json>& record) {
    // Runs first, while the player still holds the old record.
    done(record.has_value());
    if (!record) return app->showNotic(record.error());
    app->showArrNotic({announcement});
    app->player->refreshRoleData(*record);
  };
  app->server.requestRoleRecord({{"pos", static_cast<int>(position)}, {"guid", unlessEmpty(pet)}},
                                "changePet", app->game_logic->whileAlive(onRecord));
}

}  // namespace vaxo
