/*
 * Lets a role climb up to a hundred floors, each held by a keeper generated from the week and the
 * floor number. `dayfloor` is how far the role has come and `weekfloor` its best of the week,
 * while `Run` carries the party's equipment and lives from one fight to the next. A hook before
 * each request clears all three when a new week has begun, so the handlers can take them as
 * current. A lost fight stops the run until a revival discards it; sweeping climbs back to the
 * week's best without fighting.
 */
#include "server/rules/hundred.h"

#include <algorithm>
#include <array>

#include "server/fight/lineup.h"
#include "server/model/experience.h"
#include "server/model/ids.h"
#include "server/residents/invented_names.h"
#include "server/residents/invented_role.h"
#include "server/rules/fights.h"
#include "server/rules/messages.h"

namespace vaxo::server {

namespace {

/// The client ends its run on this text.
constexpr std::string_view kRunEnded = "0x445";

constexpr int kFloors = 100;
constexpr int kEntryLevel = 20;
constexpr int kLevelBelowFirstFloor = 4;
constexpr int kHealedPercent = 20;
constexpr int kSweepVip = 4;
constexpr int kFloorsPerBand = 10;
constexpr int kFirstNotableFloor = 50;
// Until this hour a Saturday counts as the day before. For day 2, `weekOf` gives (2 - 1 + 5) / 7 =
// 0 at 02:00 and (2 + 5) / 7 = 1 at 03:00.
constexpr int kRenewalHour = 3;

/// The diamonds of the day's gift, for each ten floors.
constexpr std::array kGifts{20, 40, 60, 80, 100, 130, 160, 200, 240, 300};

struct Season {
  static constexpr auto kKey = "hundred";
  /// The week that the role's floors belong to.
  int week = 0;
  VAXO_JSON_MEMBERS(Season, week)
};

/// Today's run.
struct Run {
  static constexpr auto kKey = "run";
  /// The role as it set out: later changes of equipment and pets don't count.
  Role outfit;
  /// The life of each member of the party; empty before the first fight.
  std::vector<std::int64_t> hp;
  VAXO_JSON_MEMBERS(Run, outfit, hp)

  bool dead() const { return !hp.empty() && std::ranges::max(hp) == 0; }
};

/// Grows by one every Saturday at three in the morning; day 0 was a Thursday.
int weekOf(Moment now) { return (now.day() - (now.hour() < kRenewalHour) + 5) / 7; }

// Week 0 means that none has been recorded yet, so such a role keeps its floors.
bool isOfAnEarlierWeek(const Role& role, Moment now) {
  const int week = role.features.read<Season>().week;
  return week != 0 && week < weekOf(now);
}

void renewWeekly(Request& request) {
  Role& role = request.role;
  if (isOfAnEarlierWeek(role, request.now)) {
    role.weekfloor = 0;
    role.dayfloor = 0;
    // A run under way at the change of week is dropped too, so its worn-down party doesn't go on
    // against the new keepers.
    role.today.of<Run>() = {};
  }
  role.features.of<Season>().week = weekOf(request.now);
}

/// The same for everyone throughout a week.
Role keeperOf(int floor, const World& world) {
  // Floors run from 1 to 100, so no two pairs of week and floor share a seed: week 3, floor 7
  // gives 307. The request's own dice would show one keeper and then fight another.
  Dice dice(weekOf(world.now) * kFloors + floor);
  Role keeper;
  keeper.name = inventName(dice);
  // Rises evenly to `kFullLevel` at floor 100. Multiplying first matters, as `floor / kFloors`
  // alone would be 0 on every lower floor.
  const int level = kLevelBelowFirstFloor + floor * (kFullLevel - kLevelBelowFirstFloor) / kFloors;
  liveThrough(keeper, {level}, {world.tables, dice, world.now});
  return keeper;
}

Role outfitOf(const Role& role) {
  Role outfit = role;
  std::erase_if(outfit.equips, [&](const auto& entry) { return !role.wears(entry.first); });
  std::erase_if(outfit.pets, [&](const auto& entry) { return !role.employs(entry.first); });
  outfit.items.clear();
  outfit.handbook.clear();
  // The day's state includes `Run`, so keeping it would store a run inside the outfit of a run.
  outfit.today = {};
  return outfit;
}

// Lives go to members by position, which works because the outfit stays fixed during a run. With
// no lives stored, `carriedHp` is left alone and the party starts at full life.
fight::Team partyOf(const Run& run, const Tables& tables) {
  fight::Team party = fight::partyOf(run.outfit, tables);
  for (std::size_t i = 0; i < run.hp.size(); ++i) party.members.at(i).carriedHp = run.hp[i];
  return party;
}

// Floor 50 gives 1700 stone coins, 7 fire seeds, one intensify stone and one colour stone.
void addFloorRewards(Rewards& rewards, int floor) {
  accumulate(rewards, {item::kStoneCoins, 200 + 30 * floor});
  accumulate(rewards, {item::kFireSeed, 2 + floor / 10});
  if (floor % 5 == 0) accumulate(rewards, {item::kIntensifyStone, 1});
  if (floor % kFloorsPerBand == 0) accumulate(rewards, {item::kColourStone, 1});
}

Json memberRecord(const fight::Fighter& member) {
  const ElementPoints& elements = member.stats.elements;
  Json record{{"name", member.name},    {"level", member.appearance.level},
              {"hp", member.maxHp()},   {"cur_hp", member.carriedHp.value_or(member.maxHp())},
              {"npoe", elements.earth}, {"npoo", elements.water},
              {"npof", elements.fire},  {"npow", elements.wind}};
  if (member.appearance.species) record["qzid"] = *member.appearance.species;
  if (member.appearance.look) record["roleImageId"] = *member.appearance.look;
  return record;
}

Json partyRecord(const fight::Team& party) {
  Json records = Json::array();
  for (const fight::Fighter& member : party.members) records.push_back(memberRecord(member));
  return records;
}

Json describeRun(Request& request) {
  const Role& role = request.role;
  const Run run = role.today.read<Run>();
  Json answer{{"role", run.hp.empty() ? Json::array() : partyRecord(partyOf(run, request.tables))}};
  if (role.dayfloor < kFloors) {
    const Role keeper = keeperOf(role.dayfloor + 1, request);
    answer["floor"] = partyRecord(fight::partyOf(keeper, request.tables));
  }
  return answer;
}

Rewards clearFloor(Request& request) {
  Role& role = request.role;
  const int floor = ++role.dayfloor;
  // Compared before `weekfloor` is raised, so a floor is announced only when it beats the week's
  // best: after a best of 60, reaching 60 again is silent and 70 is told.
  if (floor > role.weekfloor && floor >= kFirstNotableFloor && floor % kFloorsPerBand == 0) {
    announce(request, role,
             {"[@@] 闯过了百人道场第 [@@] 层！", {role.name, std::to_string(floor)}});
  }
  role.weekfloor = std::max(role.weekfloor, floor);
  Rewards rewards;
  addFloorRewards(rewards, floor);
  return grant(role, rewards, request);
}

Json fightNextFloor(Request& request) {
  Role& role = request.role;
  Run& run = role.today.of<Run>();
  // A reborn role starts again at level 1, so it is let in below the entry level.
  require(role.level >= kEntryLevel || role.reincarnation > 0, kRunEnded);
  require(!run.dead() && role.dayfloor < kFloors, kRunEnded);
  // Taken at the first fight only; no lives stored means that the run hasn't begun.
  if (run.hp.empty()) run.outfit = outfitOf(role);
  role.setMark(item::kTaskHundred);

  const fight::Team party = partyOf(run, request.tables);
  const fight::Team enemy = fight::partyOf(keeperOf(role.dayfloor + 1, request), request.tables);
  const fight::Outcome outcome = stageFight(request, party, enemy);

  // Losing at the round limit ends the run as much as falling does.
  run.hp.assign(party.members.size(), 0);
  // Every life is 0 at this point, which is what makes `dead` true and blocks further fights.
  if (!outcome.won) return fightAnswer(outcome, enemy, {});
  for (std::size_t i = 0; i < run.hp.size(); ++i) {
    const std::int64_t full = party.members[i].maxHp();
    // Of 1000 full life, 300 left becomes 500 and 900 becomes 1000. A member who fell in a won
    // fight returns with 200.
    run.hp[i] = std::min(full, outcome.hpLeft[i] + full * kHealedPercent / 100);
  }
  return fightAnswer(outcome, enemy, clearFloor(request));
}

Json revive(Request& request) {
  Run& run = request.role.today.of<Run>();
  require(run.dead(), "你的队伍不需要复活");
  pay(request.role, {item::kHealingWing, 1}, request.tables);
  // Emptying the run makes the next fight take the role's present outfit at full life. `dayfloor`
  // stays, so the climb goes on from the same floor.
  run = {};
  return {{"result", "ok"}};
}

// Pays for each floor from the one after `dayfloor` up to `weekfloor`, in one grant. It neither
// needs a living party nor changes the run.
Json sweep(Request& request) {
  Role& role = request.role;
  require(role.vip >= kSweepVip || role.firstcard > request.now.seconds(), "VIP4级才能使用速战");
  require(role.dayfloor < role.weekfloor, "你已经到达本周最高层数");
  Rewards rewards;
  while (role.dayfloor < role.weekfloor) addFloorRewards(rewards, ++role.dayfloor);
  return grant(role, rewards, request);
}

/// Band 0, below the tenth floor, has none.
Rewards giftOfBand(int band) {
  if (band < 1) return {};
  // Band 1 is the first entry. The cap serves `dailyGift`, which asks for band 11 as the next one
  // after floor 100.
  return {{item::kDiamonds, kGifts[std::min<std::size_t>(band, kGifts.size()) - 1]}};
}

// Shows the gift and, with `get`, also claims it, once and for the floors reached by then. At
// floor 37 the band is 3: 60 diamonds now, 80 next.
Json dailyGift(Request& request) {
  Role& role = request.role;
  const int band = role.dayfloor / kFloorsPerBand;
  if (request.form.flag("get")) {
    require(role.vengift > 0, "你已经领取了今日奖励");
    require(band > 0, "闯过10层才能领取奖励");
    role.vengift = 0;
    grant(role, giftOfBand(band), request);
  }
  return {{"cur", giftOfBand(band)}, {"nxt", giftOfBand(band + 1)}};
}

}  // namespace

// For a role that may not have made a request since the week changed, and so still holds the old
// `weekfloor`.
int bestFloorThisWeek(const Role& role, Moment now) {
  return isOfAnEarlierWeek(role, now) ? 0 : role.weekfloor;
}

void addHundredRules(RuleBook& rules) {
  rules.beforeEachRequest(renewWeekly);
  rules.add("/vencache", describeRun);
  rules.add("/nextfight100P", fightNextFloor);
  rules.add("/venRelive100P", revive);
  rules.add("/vip100PType", sweep);
  rules.add("/giftinfo100P", dailyGift);
}

}  // namespace vaxo::server
