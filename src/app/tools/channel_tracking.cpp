/*
 * Passes user data, logouts and menu requests to the channel's native tracking class. All calls go
 * through track, which returns nothing, so callers can't tell whether a call arrived.
 */
#include "app/tools/channel_tracking.h"

#include "engine/core/log.h"
#include "engine/native/call_bridge.h"
#include "engine/native/native_classes.h"

namespace vaxo::ChannelTracking {
namespace {

void track(const std::string& method, std::vector<NativeValue> args = {}) {
  // Without a running bridge the call is skipped silently; only a call that was tried and failed
  // is logged.
  if (!CallBridge::running()) return;
  const auto called = CallBridge::call(native_class::kTracking, method, std::move(args));
  if (!called) log::warn("tracking call {} failed: {}", method, called.error());
}

}  // namespace

void tdInit(const std::string& channelId) { track("TDInit", {channelId}); }

void tdsetUserInfo(const std::string& account, const std::string& roleId,
                   const std::string& roleName, int level, const std::string& serverId,
                   const std::string& serverName) {
  // The arguments are matched by position, and the level goes as an integer among strings, so
  // order and types must fit the native method.
  track("setUserInfo", {account, roleId, roleName, level, serverId, serverName});
}

void tdLogout() { track("uploadLogoutInfo"); }

void showMenu() { track("showMenu"); }

}  // namespace vaxo::ChannelTracking
