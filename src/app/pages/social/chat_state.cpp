#include "app/pages/social/chat_state.h"

#include <utility>

#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "app/routes.h"

namespace vaxo {

ChatState& ChatState::current() { return app->game_logic->state<ChatState>(); }

void routes::setFamilyChatRoomId(const std::optional<std::string>& id) {
  if (std::exchange(ChatState::current().family_chatroom_id, id) == id) return;
  if (const QZIMPlugin* plugin = app->im.getIMPlugin()) plugin->setFamilyConv(id);
}

void routes::setOwnFamilyName(const std::optional<std::string>& name) {
  ChatState::current().familyName = name;
}

}  // namespace vaxo
