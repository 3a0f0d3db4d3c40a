#pragma once

#include <set>
#include <string>

#include "engine/native/call_bridge.h"

namespace vaxo {

/// Stands in for the phone's instant-messaging plug-in.
class ChatPlugin {
 public:
  explicit ChatPlugin(CallBridge& bridge);

 private:
  /// Who is connected and what they listen to. Every "load" starts a new one.
  struct Connection {
    std::string urid;
    std::string scid;
    /// Takes one incoming message as a JSON text.
    NativeCallback notify;
    std::string worldConversation;
    std::string familyConversation;
    std::set<std::string> friendConversations;
  };

  Connection connection_;
};

}  // namespace vaxo
