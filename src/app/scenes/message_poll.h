#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/config/chat_message.h"
#include "engine/core/owner.h"

namespace vaxo {

/// Asks the message server for news for as long as it lives, one request at a time.
class MessagePoll : private Owner {
 public:
  /// Hears of each message once, oldest first.
  using Listener = std::function<void(const ChatMessage&)>;

  explicit MessagePoll(Listener listener);

 private:
  void pollIn(int seconds);
  void intervalMsgsReceiver();
  void onLatest(const Result<Json>& messages);
  void onNews(const Result<Json>& messages);

  Listener listener_;
  /// The earliest second of the wall clock for the next poll.
  std::int64_t nextGlobalMsgsReceive_ = 0;
  /// The `create` of the last message handled, as the server wrote it.
  std::optional<std::string> lastMsgsTime_ = "0";
};

}  // namespace vaxo
