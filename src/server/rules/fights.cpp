#include "server/rules/fights.h"

#include <algorithm>
#include <cmath>

#include "server/fight/lineup.h"
#include "server/fight/script_record.h"
#include "server/rules/messages.h"
#include "server/wilds/beasts.h"

namespace vaxo::server {

namespace {

/// A shorter gap between two fights is the network's doing, not an absence.
constexpr std::int64_t kShortestAbsence = 60;
constexpr int kSampledFights = 50;
constexpr int kRoundLevel = 20;

struct Presence {
  static constexpr auto kKey = "presence";
  /// When the last fight's playback ends, or up to when time away has been paid.
  std::int64_t busyUntil = 0;
  /// Time away that ended with a fight: a client that wakes may fight before it asks for its gains.
  std::int64_t owed = 0;
  VAXO_JSON_MEMBERS(Presence, busyUntil, owed)
};

std::int64_t idleSeconds(const Request& request, const Presence& presence) {
  const std::int64_t since = std::max(presence.busyUntil, request.role.create_date);
  return std::max<std::int64_t>(0, request.now.seconds() - since);
}

}  // namespace

fight::Outcome stageFight(Request& request, const fight::Team& own, const fight::Team& enemy) {
  fight::Outcome outcome = fight::simulate(own, enemy, request.dice.seed());
  auto& presence = request.role.features.of<Presence>();
  if (const auto idle = idleSeconds(request, presence); idle >= kShortestAbsence) {
    presence.owed += idle;
  }
  presence.busyUntil = request.now.seconds() + std::llround(fight::playingSeconds(outcome.script));
  return outcome;
}

Json fightAnswer(const fight::Outcome& outcome, const fight::Team& enemy, const Rewards& rewards) {
  Json answer{{"fd", fight::scriptRecord(outcome.script)}};
  if (outcome.won) answer["fr"] = rewards;
  if (enemy.kind == fight::Team::Kind::Party) answer["ft"] = 1;
  return answer;
}

std::int64_t takeTimeAway(Request& request) {
  auto& presence = request.role.features.of<Presence>();
  const std::int64_t seconds = presence.owed + idleSeconds(request, presence);
  // Left to add up with what follows.
  if (seconds < kShortestAbsence) return 0;
  presence = {.busyUntil = std::max(presence.busyUntil, request.now.seconds())};
  return seconds;
}

int measureWinRate(const Role& role, const World& world) {
  const MapTemplate& map = world.tables.map(role.map);
  const fight::Team party = fight::partyOf(role, world.tables);
  int wins = 0;
  for (int i = 0; i < kSampledFights; ++i) {
    const fight::Team pack = packOf(map, rollEncounter(map, world.dice), world.tables, world.dice);
    wins += fight::simulate(party, pack, world.dice.seed()).won;
  }
  return 100 * wins / kSampledFights;
}

void announceLevel(const Request& request, int levelBefore) {
  const Role& role = request.role;
  if (role.level / kRoundLevel == levelBefore / kRoundLevel) return;
  announce(request, role,
           {"恭喜 [@@] 历经磨练，升到了 [@@] 级！", {role.name, std::to_string(role.level)}});
}

}  // namespace vaxo::server
