/*
 * Runs the fights that belong to events, picked by the form's activity text. Each path first
 * checks that its event is running, then takes the cost, which is charms, diamonds or one of
 * today's free tries, and only then builds the boss and fights. The cost is therefore spent on a
 * loss as well, while the prize is granted on a win alone. The defend war takes its own path
 * because its honour depends on the outcome; the other fights share play.
 */
#include "server/rules/event_fights.h"

#include <array>

#include "server/fight/lineup.h"
#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rules/defend_war.h"
#include "server/rules/events.h"
#include "server/rules/fights.h"
#include "server/wilds/beasts.h"

namespace vaxo::server {
namespace {

constexpr std::int64_t kBossFightDiamonds = 200;
constexpr int kRuinsMap = 1019;
constexpr int kDarkPet = 20114;
constexpr int kRuby = 20206;
constexpr int kBrightShadow = 20201;

/// How the boss compares with the boss of the role's map.
struct Strength {
  // Multiplies the recommended power of the role's map: with 10000 there, a share of 0.8 makes a
  // boss of 8000 and 1.4 one of 14000.
  double share;
};

constexpr Strength kLowDefence{0.8};
constexpr Strength kHighDefence{1.4};
constexpr Strength kHolidayBoss{1.0};

fight::Team bossForRole(const Request& request, const std::string& name, int species,
                        Strength strength) {
  // Level and map are read at the time of the fight, so the same event boss grows with the role.
  const MapTemplate& map = request.tables.map(request.role.map);
  return eventBoss(name, species, request.role.level, map.recommendedPower * strength.share,
                   request.tables);
}

fight::Outcome fightWith(Request& request, const fight::Team& boss) {
  return stageFight(request, fight::partyOf(request.role, request.tables), boss);
}

Json settle(Request& request, const fight::Outcome& outcome, const fight::Team& boss,
            const Rewards& prize) {
  // A loss still gets a full answer with the fight in it, but with an empty list of rewards.
  return fightAnswer(outcome, boss, outcome.won ? grant(request.role, prize, request) : Rewards());
}

Json play(Request& request, const fight::Team& boss, const Rewards& prize) {
  return settle(request, fightWith(request, boss), boss, prize);
}

/// Honour comes win or lose: more for a win, and more against the stronger pet.
Json defend(Request& request, int charms, Strength strength, std::int64_t winHonour) {
  requireEvent(request, event::kDefendWar);
  pay(request.role, {item::kTeleportCharm, charms}, request.tables);
  const fight::Team boss = bossForRole(request, "黑暗魔宠", kDarkPet, strength);
  const fight::Outcome outcome = fightWith(request, boss);
  // The whole-number fifth for a loss is 4 of 20 points against the weaker pet and 12 of 60
  // against the stronger.
  addDefendHonour(request, outcome.won ? winHonour : winHonour / 5);
  // Coins grow with the charms spent and with reincarnation: two charms at reincarnation 1 give
  // 2000 * 2 * 2 = 8000.
  return settle(request, outcome, boss,
                {{item::kStoneCoins, 2000 * charms * (1 + request.role.reincarnation)}});
}

/// A free try of today's, or diamonds.
void payForTry(Request& request, bool free, int EventTries::*used, int tries) {
  // Paid fights leave the counter alone, so they neither use up free tries nor have a daily limit
  // here.
  if (!free) return pay(request.role, {item::kDiamonds, kBossFightDiamonds}, request.tables);
  // The member pointer picks which event's counter to use, so the three events share this code but
  // not their tries. The counters are kept with the role's state of today.
  int& count = request.role.today.of<EventTries>().*used;
  require(count < tries, "免费次数不足");
  ++count;
}

Json fightRuby(Request& request, bool free) {
  requireEvent(request, event::kNationalDay);
  payForTry(request, free, &EventTries::national, kNationalTries);
  return play(request, bossForRole(request, "鲁比", kRuby, kHolidayBoss),
              {{item::kRubyPiece, 5}, {item::kStoneCoins, 10000}});
}

Json fightBrightShadow(Request& request, bool free) {
  requireEvent(request, event::kSinglesDay);
  payForTry(request, free, &EventTries::singles, kSinglesTries);
  constexpr std::array kPieces{item::kShadowPiece, item::kMoonWolfPiece, item::kOwlPiece};
  // One of the three pieces is drawn for each fight, before its outcome is known.
  return play(request, bossForRole(request, "光明之影", kBrightShadow, kHolidayBoss),
              {{request.dice.pick(kPieces), 3}, {item::kStoneCoins, 10000}});
}

/// The boss of the ruins, once more, as it is.
Json fightFrogKing(Request& request) {
  requireEvent(request, event::kFrogKing);
  require(request.role.hasMark(item::kEdenMark), "击败精灵废墟的首领黑蛙王后才能挑战");
  payForTry(request, true, &EventTries::statue, kStatueTries);
  // This boss comes from a fixed map and is not scaled to the role, unlike those of bossForRole.
  return play(request, bossOf(request.tables.map(kRuinsMap), request.tables),
              {{item::kLostStatue, 1}});
}

}  // namespace

Json fightEventBoss(Request& request) {
  const std::string& activity = request.form.text("activity");
  if (activity == "defend_low") return defend(request, 1, kLowDefence, 20);
  if (activity == "defend_high") return defend(request, 2, kHighDefence, 60);
  if (activity == "jibiboss_one") return fightRuby(request, true);
  if (activity == "jibiboss_diamond") return fightRuby(request, false);
  if (activity == "brightshadow_one") return fightBrightShadow(request, true);
  if (activity == "brightshadow_diamond") return fightBrightShadow(request, false);
  if (activity == "mmstatue_one") return fightFrogKing(request);
  // Reached by unknown activity texts. It ends the request, which is why no return follows.
  refuse("活动尚未开启");
}

}  // namespace vaxo::server
