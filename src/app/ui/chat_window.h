#pragma once

#include <optional>

#include "app/config/chat_message.h"
#include "app/ui/ccs_con_node.h"

namespace vaxo {

/// What the main scene asks of the chat window, which it holds at its origin, over the tab bar.
class ChatWindow : public CCSConNode {
 public:
  using CCSConNode::CCSConNode;

  virtual void receiveMsg(const ChatMessage& message) = 0;
  /// Puts the collapsed handle's lower left corner at that point of the canvas, or back where the
  /// layout has it.
  virtual void placeHandle(std::optional<Vec2> corner) = 0;
};

}  // namespace vaxo
