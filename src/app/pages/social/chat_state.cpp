/*
 * Holds the session's chat state: caps each friend's conversation at 30 lines and tells the chat
 * plug-in when the role's family conversation changes.
 */
#include "app/pages/social/chat_state.h"

#include <utility>

#include "app/controller/game_logic.h"
#include "app/my_app.h"
#include "app/routes.h"

namespace vaxo {

namespace {

/// Each friend's conversation keeps this many of its lines.
constexpr std::size_t kFriendLinesKept = 30;

}  // namespace

ChatState& ChatState::current() { return app->game_logic->state<ChatState>(); }

void ChatState::keepFriendLine(const std::string& urid, ChatMessage line) {
  auto& lines = friend_chats_cache[urid];
  lines.push_back(std::move(line));
  while (lines.size() > kFriendLinesKept) lines.pop_front();
}

void routes::setFamilyChatRoomId(const std::optional<std::string>& id) {
  // `exchange` stores the new id and hands back the old one, so setting the same id again ends
  // here without another call to the plug-in.
  if (std::exchange(ChatState::current().family_chatroom_id, id) == id) return;
  if (const QZIMPlugin* plugin = app->im.getIMPlugin()) plugin->setFamilyConv(id);
}

void routes::setOwnFamilyName(const std::optional<std::string>& name) {
  ChatState::current().familyName = name;
}

}  // namespace vaxo
