/*
 * Builds a message from a JSON object, taking each member from the key of the same name through an
 * accessor for its type.
 */
#include "app/config/chat_message.h"

namespace vaxo {

ChatMessage ChatMessage::read(const Json& json) {
  return {
      .from = json["from"].text(),
      .text = json["text"].text(),
      .m = json["m"].text(),
      .vip = json["vip"].toInt(),
      .systype = json["systype"].text(),
      .args = json["args"].text(),
      .serv_name = json["serv_name"].text(),
      .create = json["create"].number(),
  };
}

}  // namespace vaxo
