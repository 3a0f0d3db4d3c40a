#include "driver/roads.h"
#include "support/journey.h"

namespace vaxo {
namespace {

using Login = Journey;

TEST_F(Login, GuestFindsTheSameRoleAfterARestart) {
  Driver& game = start({.sample = "veteran"});
  enterGame(game);
  game.restart();
  enterGame(game);
  EXPECT_EQ(game.scene(), "MainScene");
}

}  // namespace
}  // namespace vaxo
