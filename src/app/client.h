#pragma once

#include <filesystem>
#include <string>

#include "app/config/config.h"
#include "app/my_app.h"
#include "engine/platform.h"

namespace vaxo {

/// The port on which the local server listens unless told otherwise.
inline constexpr int kDefaultServerPort = 8650;

struct ClientOptions {
  std::filesystem::path home;
  Endpoint loginServer{"127.0.0.1", kDefaultServerPort};
  /// Without a host, the login server's.
  Endpoint messageServer;
  std::string channelId = "100000";
  bool channelLogin = false;
  /// The screen's shape. The canvas is always 640 points wide.
  Size screen{CONFIG_SCREEN_WIDTH, CONFIG_SCREEN_HEIGHT};
  std::uint32_t seed = 0;
  bool onDesktop = false;
  std::size_t textureBudget = TextureCache::kDefaultBudget;
};

/// The whole running game, from the login scene on. It needs a `Clock`, and someone to run the
/// platform's frames.
class Client {
 public:
  explicit Client(const ClientOptions& options);

  Platform& platform() { return platform_; }

 private:
  Platform platform_;
  std::unique_ptr<MyApp> app_;
};

}  // namespace vaxo
