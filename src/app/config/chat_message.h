#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace vaxo {

/// One incoming chat line or broadcast, from the chat plug-in or the message server. Any field may
/// be left out, and none is to be trusted.
struct ChatMessage {
  static ChatMessage read(const Json& json);

  /// The sender's role name, or "sys".
  std::optional<std::string> from;
  /// It may hold emoji codes. That of a system message has "[@@]" slots, filled from `args`.
  std::optional<std::string> text;
  /// The conversation: absent for the world, "family", or a friend's role id.
  std::optional<std::string> m;
  std::optional<int> vip;
  /// The kind of a system message, such as "broadcast" or "viplogin".
  std::optional<std::string> systype;
  /// Values separated by ";".
  std::optional<std::string> args;
  std::optional<std::string> serv_name;
  /// When the message server took it.
  std::optional<double> create;

  bool operator==(const ChatMessage&) const = default;
};

}  // namespace vaxo
