/*
 * Exits on a second press made while the timer of the first still runs. Leaving goes through the
 * channel plugin if it supports "exit", and otherwise logs out of tracking before quitting.
 */
#include "app/scenes/back_key.h"

#include "app/my_app.h"
#include "app/tools/channel_tracking.h"
#include "engine/platform.h"

namespace vaxo {
namespace {

constexpr double kArmedSeconds = 10;

void exitGame() {
  UserPlugin* plugin = app->agent.getUserPlugin();
  if (plugin && plugin->isFunctionSupported("exit")) return plugin->callFuncWithParam("exit");
  ChannelTracking::tdLogout();
  Platform::current().quit();
}

}  // namespace

void BackKey::press() {
  if (nxtBackAction_.active()) return exitGame();
  app->showNotic("10秒内再按一次返回键立即退出", APP_NOTIC_YELLO);
  // The callback is empty because only active() matters; kArmedSeconds must match the notice's
  // text.
  nxtBackAction_ = timeout(kArmedSeconds, [] {});
}

}  // namespace vaxo
