#pragma once

#include <string>

#include "driver/driver.h"

namespace vaxo {

/// Another player on the game server that the driver has entered, who has no client and only talks.
/// The server must have a sample role.
class Neighbour {
 public:
  Neighbour(Driver& game, const std::string& name);

  void say(const std::string& text, const std::string& room = "room-1");
  void sayToFamily(const std::string& text);
  void shout(const std::string& text);
  /// Asks the driver's role to be friends, which its mailbox then offers.
  void askFriendship();
  /// Applies to join a family, whose leader and elders its mailbox then asks.
  void applyToFamily(const std::string& fid);
  /// Says something to the driver's role alone, which must be a friend.
  void sayInPrivate(const std::string& text);

  /// Any request of the game. Runs frames until the answer is there; a refusal is an error.
  Json post(const std::string& path, FormFields fields);

 private:
  Driver& game_;
  FormFields credentials_;
};

}  // namespace vaxo
