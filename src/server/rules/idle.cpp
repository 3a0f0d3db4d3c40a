// Fights that nobody watches: those of the time away, and fast fights.

#include <algorithm>
#include <array>

#include "server/model/ids.h"
#include "server/rules/fights.h"
#include "server/wilds/beasts.h"
#include "server/wilds/spoils.h"

namespace vaxo::server {

namespace {

// Works out the reward of fights without playing them one by one for the client. Each route
// settles a span of seconds, either the time away capped at one day or the fixed length of a fast
// fight, and takes its cost first. The span then goes to fightUnwatched, which turns it into wins,
// gathers their spoils, brings them home and returns the summary. Buying a fast fight grants no
// spoils; it moves one from the day's allowance to the count that fastFight spends.
constexpr std::int64_t kLongestPaidAbsence = kSecondsPerDay;
constexpr std::int64_t kFastFightSeconds = 2 * kSecondsPerHour;
constexpr int kFastFightPrice = 50;

std::int64_t amountOf(const Rewards& rewards, int qzid) {
  const auto found = std::ranges::find(rewards, qzid, &Reward::qzid);
  return found == rewards.end() ? 0 : found->count;
}

/// Pays for as many wins as the client's own estimate counts in that time.
Json fightUnwatched(Request& request, std::int64_t seconds) {
  Role& role = request.role;
  const MapTemplate& map = request.tables.map(role.map);
  // Only whole fights count. If a fight took 50 seconds, a fast fight of 7200 seconds would hold
  // 144.
  const std::int64_t fights = seconds / map.fightSeconds;
  if (fights > 0) role.winrate = measureWinRate(role, request);

  const Finder finder(role, request);
  Spoils spoils;
  // The win rate is in percent, so 200 fights at 70 pay for 140 wins.
  for (auto wins = fights * role.winrate / 100; wins > 0; --wins) {
    finder.search(rollEncounter(map, request.dice), spoils);
  }
  // Read before the haul comes in, so that announceLevel can compare the old level with the new.
  const int levelBefore = role.level;
  const Haul haul = bringHome(role, std::move(spoils), request);
  announceLevel(request, levelBefore);

  // One slot for each quality from 0 up to kGodQuality - 1; at() throws for any other.
  std::array<int, kGodQuality> byQuality{};
  for (const Piece& piece : haul.pieces) ++byQuality.at(piece.quality);
  return {{"map", map.name},          {"time", seconds},
          {"exp", haul.exp},          {"scoin", amountOf(haul.goods, item::kStoneCoins)},
          {"equips", byQuality},      {"equipsell", haul.piecesSold},
          {"pets", haul.pets.size()}, {"fireseed", amountOf(haul.goods, item::kFireSeed)},
          {"level", role.level}};
}

/// An empty record where the time away was too short to pay.
Json comeBack(Request& request) {
  const std::int64_t seconds = std::min(takeTimeAway(request), kLongestPaidAbsence);
  return seconds > 0 ? fightUnwatched(request, seconds) : Json::object();
}

Json fastFight(Request& request) {
  require(request.role.fastfight > 0, "快速战斗次数不足");
  --request.role.fastfight;
  return fightUnwatched(request, kFastFightSeconds);
}

Json fastFightForStone(Request& request) {
  pay(request.role, {item::kFireStone, 1}, request.tables);
  return fightUnwatched(request, kFastFightSeconds);
}

Json buyFastFight(Request& request) {
  Role& role = request.role;
  require(role.dffmark > 0, "今日的快战次数已经用完");
  pay(role, {item::kDiamonds, kFastFightPrice}, request.tables);
  --role.dffmark;
  ++role.fastfight;
  return Rewards();
}

}  // namespace

void addIdleRules(RuleBook& rules) {
  rules.add("/back", comeBack);
  rules.add("/quick", fastFight);
  rules.add("/quick/stone", fastFightForStone);
  rules.addExchange("GOTFASTFIGHT", buyFastFight);
}

}  // namespace vaxo::server
