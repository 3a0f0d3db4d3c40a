#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/chat_message.h"
#include "engine/core/signal.h"

namespace vaxo {

/// What the chat window and the friends page know for one session.
struct ChatState {
  static ChatState& current();

  /// Absent while the role has no family, or before that is known.
  std::optional<std::string> family_chatroom_id;
  /// For the role's own card on the friends page.
  std::optional<std::string> familyName;
  /// The private conversations by the friend's `urid`, oldest line first.
  std::map<std::string, std::deque<ChatMessage>> friend_chats_cache;
  /// A friend has said something; the friends page listens while it is open.
  Signal<const ChatMessage&> friendLine;

  /// Keeps a line of a private conversation, which remembers only the latest.
  void keepFriendLine(const std::string& urid, ChatMessage line);
};

}  // namespace vaxo
