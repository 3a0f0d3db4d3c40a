/*
 * Fetches the experience list once and serves later calls from the cache.
 */
#include "app/pages/pets/pet_exp_table.h"

#include "app/controller/game_logic.h"
#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/my_app.h"

namespace vaxo {

void loadPetExpTable(Callback ready) {
  // A cached table runs the callback before this function returns.
  if (app->state<PetExpTable>().cache) return ready();

  const auto onAnswer = [ready = std::move(ready)](const Result<Json>& answer) {
    // The cache stays empty after an error, so the next call asks again.
    if (!answer) return app->showNotic(answer.error());
    auto& table = app->state<PetExpTable>().cache.emplace();
    for (const Json& needed : (*answer)["list"].items()) table.push_back(amountOf(needed));
    ready();
  };
  app->player->getExpList(1, app->game_logic->whileAlive(onAnswer));
}

}  // namespace vaxo
