#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaxo {

class Player;

/// What decides which of the hub's activities are on.
struct HubFacts {
  const Player& player;
  std::int64_t now = 0;
  /// The sales channel, the saved server and the time at which the player went to rate the game.
  std::string channel;
  std::string sid;
  std::int64_t fiveStarsNow = 0;

  /// With the clock, the settings and the channel of this run.
  static HubFacts current(const Player& player);
};

/// One of the activities that the hub knows, in its fixed order.
struct ActivityEntry {
  /// Below `ROOT_DIRECTORY`.
  std::string (*image)(const HubFacts&);
  std::string (*info)(const HubFacts&);
  std::string (*btnlabel)(const HubFacts&);
  bool (*readyFun)(const HubFacts&);
  void (*goFun)();
  /// The hub stays open under what the action opens.
  bool isnotclose = false;
};

/// All thirteen, on or not.
const std::vector<ActivityEntry>& activityInfo();

/// The positions in `activityInfo` of those that are on now.
std::vector<std::size_t> activitiesOn(const HubFacts& facts);

/// The frog king's fight, which the hub's lost-statue entry queues.
void challengeFrogKing();

}  // namespace vaxo
