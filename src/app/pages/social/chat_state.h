#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/chat_message.h"

namespace vaxo {

/// What the chat window and the friends page know for one session.
struct ChatState {
  static ChatState& current();

  /// Absent while the role has no family, or before that is known.
  std::optional<std::string> family_chatroom_id;
  /// For the role's own card on the friends page.
  std::optional<std::string> familyName;
  /// The private conversations by the friend's `urid`, oldest line first.
  std::map<std::string, std::vector<ChatMessage>> friend_chats_cache;
};

}  // namespace vaxo
