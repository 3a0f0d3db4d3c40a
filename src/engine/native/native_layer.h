#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/native/call_bridge.h"
#include "engine/native/channel_sdk.h"
#include "engine/native/chat_plugin.h"
#include "engine/native/native_options.h"

namespace vaxo {

/// Plays the phone app's native side: it owns the call bridge and puts a stand-in behind each of
/// its classes. Tracking and analytics reach the `CallRecord` and nothing else.
class NativeLayer : public Service<NativeLayer> {
 public:
  explicit NativeLayer(const NativeOptions& options);

  /// Has the channel SDK report "logout" or "exitSDK", which arrives in the next frame.
  void raiseEvent(const std::string& event) const { channel_.raiseEvent(event); }

 private:
  void defineTracking();
  void defineAnalytics();

  CallBridge bridge_;
  ChannelSdk channel_;
  ChatPlugin chat_;
};

}  // namespace vaxo
