/*
 * Fights two families against each other as a chain of duels and builds the report of it. Each
 * side becomes an ordered queue of fighters; the loop in fightFamilies simulates the two at the
 * heads, adds damage and kills to their tallies and moves the loser's queue on. The report is made
 * from those tallies once a queue has run out. Fighters and sides only point to the roles and
 * families, which must stay in place until then.
 */
#include "server/rules/family_clash.h"

#include <algorithm>
#include <deque>

#include "server/fight/simulation.h"
#include "server/model/stats.h"
#include "server/rules/family_access.h"
#include "server/rules/family_lineups.h"
#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

/// More would make a fight too long to be worth reading.
constexpr std::size_t kFightersEach = 12;

struct Fighter {
  const Role* role;
  fight::Team party;
  std::int64_t kills = 0;
  std::int64_t damage = 0;
};

struct Side {
  const Family* family;
  std::vector<Fighter> fighters;
};

Side sideOf(const Call& call, const std::string& sid, const Family& family, const std::string& kind,
            bool defends) {
  std::vector<const Role*> members;
  for (const RoleId id : familyMembers(call, sid, family.fid))
    members.push_back(&call.roles.view(id));
  // Members of the same row keep the order in which familyMembers lists them. Sorting has to come
  // before the cut, so that in a large family the back row is left out first.
  std::ranges::stable_sort(members, {}, [&](const Role* role) { return rowOf(*role, kind); });
  if (members.size() > kFightersEach) members.resize(kFightersEach);

  Side side{&family, {}};
  for (const Role* role : members) {
    const bool guards = defends && rankOf(*role) == FamilyRank::Leader;
    side.fighters.push_back(
        {role, lineupParty(*role, kind, call.tables, guards ? guardPetOf(*role) : std::nullopt)});
  }
  return side;
}

/// The damage that each side dealt in one duel, the champion's first.
std::pair<std::int64_t, std::int64_t> damageOf(const fight::Script& script) {
  std::pair<std::int64_t, std::int64_t> dealt;
  const auto add = [&](const fight::Snapshot& by, std::int64_t amount) {
    (by.side == fight::Side::Own ? dealt.first : dealt.second) += amount;
  };
  for (const fight::Event& event : script) {
    if (const auto* attack = std::get_if<fight::Attack>(&event.what)) {
      add(attack->attacker, attack->damage);
    } else if (const auto* skill = std::get_if<fight::SkillUse>(&event.what)) {
      add(skill->caster, skill->damage);
    } else if (const auto* reflection = std::get_if<fight::Reflection>(&event.what)) {
      // Reflected damage counts for the one who wears the reflection, not for the attacker whose
      // blow caused it.
      add(reflection->wearer, reflection->damage);
    }
  }
  return dealt;
}

void carryLife(fight::Team& team, const std::vector<std::int64_t>& hpLeft) {
  // Life is matched to the team by position; members beyond the shorter of the two lists keep the
  // value they had.
  for (std::size_t index = 0; index < team.members.size() && index < hpLeft.size(); ++index) {
    team.members[index].carriedHp = hpLeft[index];
  }
}

Json sideRecord(const Side& side) {
  Json members = Json::array();
  for (const Fighter& fighter : side.fighters) {
    members.push_back(
        {{"name", fighter.role->name}, {"kill", fighter.kills}, {"damge", fighter.damage}});
  }
  return {{"name", side.family->name}, {"lv", side.family->level}, {"memberdata", members}};
}

}  // namespace

FamilyClash fightFamilies(const Call& call, const std::string& sid, const Family& challenger,
                          const Family& defender, const std::string& kind) {
  std::array sides{sideOf(call, sid, challenger, kind, false),
                   sideOf(call, sid, defender, kind, kind == kManorFight)};
  // Which fighter of each side is up next.
  std::array<std::size_t, 2> next{};
  // The side whose fighter won the last duel stays on as the champion.
  std::size_t champion = 0;
  // Each duel moves exactly one of the two queues on, so the loop ends after at most 12 + 12 - 1 =
  // 23 duels.
  while (next[0] < sides[0].fighters.size() && next[1] < sides[1].fighters.size()) {
    Fighter& own = sides[champion].fighters[next[champion]];
    Fighter& rival = sides[1 - champion].fighters[next[1 - champion]];
    const fight::Outcome outcome = fight::simulate(own.party, rival.party, call.dice.seed());
    // The pair follows the order of the arguments to simulate, champion first, and not challenger
    // and defender.
    const auto [ownDamage, rivalDamage] = damageOf(outcome.script);
    own.damage += ownDamage;
    rival.damage += rivalDamage;
    if (outcome.won) {
      ++own.kills;
      carryLife(own.party, outcome.hpLeft);
      ++next[1 - champion];
    } else {
      ++rival.kills;
      ++next[champion];
      // The sides swap roles: if champion was 0, the defender's fighter is now passed first to the
      // next duel, and the challenger's next member comes up as its rival.
      champion = 1 - champion;
    }
  }
  // A side without fighters loses; of two, the one that still has some standing wins.
  const bool challengerWon = next[0] < sides[0].fighters.size();
  // If neither family has a fighter, 0 < 0 is false and the defender counts as the winner.
  const Side& won = sides[challengerWon ? 0 : 1];
  const Side& lost = sides[challengerWon ? 1 : 0];
  return {.winner = won.family->fid,
          .loser = lost.family->fid,
          .report = {{"win", sideRecord(won)}, {"lost", sideRecord(lost)}}};
}

}  // namespace vaxo::server
