#include "server/residents/residents.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "server/model/experience.h"
#include "server/residents/invented_names.h"
#include "server/residents/invented_role.h"
#include "server/residents/resident_families.h"

namespace vaxo::server {

namespace {

/// The weakest have the talents, equipment and pets of this level, so that a role that has just
/// reached the arena finds rivals that it can beat.
constexpr int kLowestLevel = 6;
/// So many of the best have the full level and were reborn, more often the higher they stand.
constexpr int kChampions = 15;
constexpr int kChampionsPerRebirth = 5;
constexpr std::array kSuits{Suit::Dark, Suit::Bright, Suit::Holy};
constexpr int kHighestVip = 15;

Career careerAt(int rank) {
  if (rank <= kChampions) {
    return {kFullLevel, 1 + (kChampions - rank) / kChampionsPerRebirth,
            kSuits[rank % kSuits.size()]};
  }
  const double height = static_cast<double>(kResidentCount - rank) / (kResidentCount - kChampions);
  return {kLowestLevel + static_cast<int>((kFullLevel - kLowestLevel) * std::pow(height, 1.4))};
}

void giveStanding(Role& role, int rank, Dice& dice) {
  const int fame = role.level + 40 * role.reincarnation;
  role.rank = rank;
  role.vip = std::clamp(fame / 20 + dice.between(-3, 2), 0, kHighestVip);
  role.scoin = fame * dice.between(400, 900);
  role.honor = fame * dice.between(20, 60);
  role.weekfloor = std::clamp(fame / 2 + dice.between(-3, 3), 1, 100);
}

RoleId settle(const Call& call, const std::string& sid, int rank) {
  // Each has dice of its own, so that a name which a player has taken changes nobody else.
  Dice dice(parseInteger(sid).value_or(0) * kResidentCount + rank);
  std::string name = inventName(dice);
  while (call.roles.named(name, sid)) name = inventName(dice);

  Role& role = call.roles.create(kNoAccount, sid, name);
  liveThrough(role, careerAt(rank), {call.tables, dice, call.now});
  role.level = std::max(role.level, kArenaLevel);
  giveStanding(role, rank, dice);
  joinResidentFamily(role, rank);
  return role.id;
}

}  // namespace

std::vector<RoleId> residentsOf(const Call& call, const std::string& sid) {
  std::vector<RoleId> residents = call.roles.onServer(sid);
  std::erase_if(residents, [&](RoleId id) {
    const Role& role = call.roles.view(id);
    return role.account != kNoAccount || role.rank == 0;
  });
  if (!residents.empty()) return residents;
  for (int rank = 1; rank <= kResidentCount; ++rank) residents.push_back(settle(call, sid, rank));
  return residents;
}

}  // namespace vaxo::server
