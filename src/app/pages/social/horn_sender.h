#pragma once

#include <cstdint>
#include <string>

#include "app/pages/social/chat_input.h"
#include "engine/widgets/button.h"

namespace vaxo {

/// Sends the chat window's input to the whole server: with the day's free horn, else with one from
/// the bag. Without either it offers to buy some.
class HornSender : public Owner {
 public:
  HornSender(ChatInput& input, Button& button, Node& freeDot);

  void shout();
  void refreshFreeDot();

 private:
  /// `spend` takes the horn that was used off the player model.
  void send(const std::string& text, Callback spend);
  void offerHorns();
  void onBought();

  ChatInput& input_;
  Button& button_;
  Node& freeDot_;
  std::int64_t sendHornTime_ = 0;
};

}  // namespace vaxo
