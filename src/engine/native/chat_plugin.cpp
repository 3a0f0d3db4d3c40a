#include "engine/native/chat_plugin.h"

#include "engine/native/native_classes.h"

namespace vaxo {

ChatPlugin::ChatPlugin(CallBridge& bridge) {
  using native_class::kChat;
  using Text = const std::string&;

  bridge.define(kChat, "load", [this](Text urid, Text scid, const NativeCallback& notify) {
    connection_ = {urid, scid, notify};
    return true;
  });
  bridge.define(
      kChat, "sendMsg",
      [](Text /*type*/, Text /*msg*/, Text /*name*/, std::int64_t /*vip*/, Text /*to*/) {});
  bridge.define(kChat, "createConv", [this](Text /*from*/, Text /*to*/, Text conversation) {
    connection_.friendConversations.insert(conversation);
  });
  bridge.define(kChat, "setCurWorldConv",
                [this](Text conversation) { connection_.worldConversation = conversation; });
  bridge.define(kChat, "setFamilyConv",
                [this](Text conversation) { connection_.familyConversation = conversation; });
}

}  // namespace vaxo
