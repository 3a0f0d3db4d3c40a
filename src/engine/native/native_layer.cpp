/*
 * Fills the call bridge with handlers for the classes that the game expects of the phone app. The
 * channel and the chat define theirs in their own constructors, for which the bridge must exist
 * first, and this constructor adds tracking, analytics and the opening of links. Most handlers
 * here are empty: they exist so that the calls find a method with fitting parameters. Two have an
 * effect: "showMenu" raises a logout through the channel, and "openURL" may start the browser.
 */
#include "engine/native/native_layer.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/native/native_classes.h"

namespace vaxo {
namespace {

using namespace native_class;
using Text = const std::string&;

void openInBrowser(const std::string& url) {
  // The desktop's opener would as readily start a local file.
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  // `SDL_OpenURL` returns 0 on success, and isn't reached for an address that fails the test
  // above.
  if (!isWeb || SDL_OpenURL(url.c_str()) != 0) log::warn("can't open {}", url);
}

}  // namespace

NativeLayer::NativeLayer(const NativeOptions& options)
    : channel_(bridge_, options), chat_(bridge_, options.loginServer) {
  defineTracking();
  defineAnalytics();
  // The flag is copied into the handler, because `options` is a reference that need not outlive
  // this constructor.
  bridge_.define(kDevice, "openURL", [opens = options.opensLinks](Text url) {
    if (opens) openInBrowser(url);
  });
}

void NativeLayer::defineTracking() {
  bridge_.define(kTracking, "TDInit", [](Text) {});
  bridge_.define(kTracking, "setUserInfo", [](Text, Text, Text, std::int64_t, Text, Text) {});
  bridge_.define(kTracking, "uploadLogoutInfo", [] {});
  // Logging out is all that the channel's account menu would offer.
  bridge_.define(kTracking, "showMenu", [this] { raiseEvent("logout"); });
}

void NativeLayer::defineAnalytics() {
  // The class is defined without methods, since the game looks for its presence alone.
  bridge_.defineClass(kAnalyticsHost);
  for (const char* method : {"setAccount", "setAccountName", "setLevel", "setGameServer"}) {
    bridge_.define(kAnalyticsAccount, method, [](Text) {});
  }
  bridge_.define(kAnalyticsAccount, "setAccountType", [](std::int64_t) {});
  bridge_.define(kAnalyticsMission, "onBegin", [](Text) {});
  bridge_.define(kAnalyticsMission, "onCompleted", [](Text) {});
  bridge_.define(kAnalyticsItem, "onUse", [](Text, double) {});
  bridge_.define(kAnalyticsItem, "onPurchase", [](Text, double, double) {});
  bridge_.define(kAnalyticsVirtualCurrency, "onReward", [](double, Text) {});
}

}  // namespace vaxo
