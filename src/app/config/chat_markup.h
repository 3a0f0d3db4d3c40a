#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/config/chat_message.h"
#include "app/config/rich_markup.h"

/// Chat lines and server messages as markup. Whatever they hold shows literally; only known emoji
/// codes become pictures.
namespace vaxo {

struct ChatSender {
  /// "我" for the player's own lines.
  std::string from = "unknow";
  int vip = 0;
};

/// One chat line: the sender's name and VIP badge, then the text.
RichMarkup getStrSplitTable(std::string_view text, const ChatSender& sender = {});

/// A system message or a broadcast, with the "[@@]" slots of `text` filled from the message's
/// `args`. `type` is its `systype`. Nothing for an empty message.
std::optional<RichMarkup> getRichLabelFromSeverMSG(std::string_view text, std::string_view type,
                                                   const ChatMessage& message);

}  // namespace vaxo
