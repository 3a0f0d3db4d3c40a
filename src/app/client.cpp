/*
 * Derives the platform's settings from the client's options, builds the platform with them, and
 * only then adds the page folder to the search path, creates the game and runs it.
 */
#include "app/client.h"

#include <cmath>

#include "engine/core/log.h"

namespace vaxo {
namespace {

PlatformOptions platformOptions(const ClientOptions& options) {
  // A 750x1334 screen gives 1334 * 640 / 750 = 1138.3, rounded to a canvas 1138 points high.
  const float height =
      std::round(options.screen.height * CONFIG_SCREEN_WIDTH / options.screen.width);
  const Endpoint& login = options.loginServer;
  return {.home = options.home,
          .canvas = {CONFIG_SCREEN_WIDTH, height},
          .defaultFont = CSFONT,
          .seed = options.seed,
          .native = {.channelId = options.channelId,
                     .channelLogin = options.channelLogin,
                     .loginServer = fmt::format("http://{}:{}", login.host, login.port),
                     .opensLinks = options.onDesktop},
          .onDesktop = options.onDesktop,
          .textureBudget = options.textureBudget};
}

}  // namespace

// Members are destroyed in reverse order of declaration, so the game goes before the platform
// under it.
Client::Client(const ClientOptions& options) : platform_(platformOptions(options)) {
  log::info("\n{0}\n--------   Vaxo Main Loaded!  ----------\n{0}", std::string(40, '-'));
  Resources::current().addSearchPath(PAGE_FOLDER_PATH);

  const bool ownMessageServer = !options.messageServer.host.empty();
  app_ = std::make_unique<MyApp>(options.loginServer,
                                 ownMessageServer ? options.messageServer : options.loginServer);
  runGuarded([this] { app_->run(); });
}

}  // namespace vaxo
