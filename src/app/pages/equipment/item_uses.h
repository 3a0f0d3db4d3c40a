#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/config/notice.h"
#include "app/model/reward_entry.h"

/// What the items of the bag do when they are used, and what opening pet eggs gives.
namespace vaxo {

class Player;

struct ItemUse {
  std::string intro;
  /// The item's use is one exchange on the server.
  bool usable = false;
};

/// What the pop-up of a bag item says and offers.
ItemUse itemUse(const Player& player, int qzid);

/// Sends the item's exchange, tells what it gave and fetches the role again. It outlives the page
/// that asked for it, and ends with the session.
void useItem(int qzid);

struct EggExchanges {
  ExchangeId one;
  ExchangeId ten;
};
/// Only the three pet eggs have them.
std::optional<EggExchanges> eggExchanges(int qzid);

/// One line for each pet that hatched, with its growth grade.
std::vector<NoticeLine> hatchedLines(const Rewards& pets);

}  // namespace vaxo
