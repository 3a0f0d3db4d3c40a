#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "tour/features.h"
#include "tour/tour.h"
namespace vaxo {
void tourHub(Tour& tour) {
  Driver& game = tour.start({.sample = "veteran"});
  app->server.SERVER_HOST = "127.0.0.1";
  app->server.SERVER_PORT = game.server().port();
  app->server.SERVER_ID = "1";
  app->server.register_("tiger2024", "password1", [](Result<Json> l) {
    app->server.gettoken(*l.value()["uid"].text(), "1", [](Result<TokenAnswer> t) {
      app->server.setUserAndToken(t->username, t->token);
      app->server.requestRoleRecord({}, "role", [](Result<Json> r) { GameLogic::init(r.value()); });
    });
  });
  game.wait(4);
  tour.shot("hub");
}
}  // namespace vaxo
