/*
 * Sends the request over the call bridge instead of opening the address itself, so the handler
 * defined for `kDevice` decides what happens, and a failed call is just logged.
 */
#include "engine/native/device.h"

#include "engine/core/log.h"
#include "engine/native/call_bridge.h"
#include "engine/native/native_classes.h"

namespace vaxo::device {

void openURL(const std::string& url) {
  const auto called = CallBridge::call(native_class::kDevice, "openURL", {url});
  if (!called) log::warn("can't open {}: {}", url, called.error());
}

}  // namespace vaxo::device
