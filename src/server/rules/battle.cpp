// The fights on a map, its boss, the spirit kings, and moving between maps.

#include <algorithm>
#include <array>
#include <cmath>

#include "server/fight/lineup.h"
#include "server/model/ids.h"
#include "server/model/rebirth.h"
#include "server/rules/event_fights.h"
#include "server/rules/family_welfare.h"
#include "server/rules/fights.h"
#include "server/rules/messages.h"
#include "server/wilds/beasts.h"
#include "server/wilds/spoils.h"

namespace vaxo::server {

namespace {

/// The weight of the latest fight in the win rate.
constexpr double kLatestFightWeight = 0.1;
/// Its boss keeps the special pet captive.
constexpr int kRuinsMap = 1019;
constexpr std::int64_t kKingCoins = 50000;

// `bossgift` counts down with each gift taken. The welfare page computes the same amounts.
constexpr int kFirstBossGift = 30;
// Gifts end once `bossgift` falls below this. Counting from 30 down to 9 makes 22 gifts, worth 10
// diamonds at first and 220 at last.
constexpr int kLastBossGift = 9;
constexpr int kDiamondsPerBoss = 10;

// These are compared with MAPISLANDNAME in the map table, so they must match its text exactly.
constexpr std::string_view kSkyIsland = "天空岛";
constexpr std::string_view kFamilyLand = "家族领地";

// Moves the rate a tenth of the way towards 100 or 0 and rounds away from zero, so that it can
// reach both ends. A win at 50 gives 55, a win at 95 gives 96 (0.5 rounded up), and a loss at 3
// gives 2. Plain truncation would leave the rate stuck short of the ends.
void updateWinRate(Role& role, bool won) {
  const double step = ((won ? 100 : 0) - role.winrate) * kLatestFightWeight;
  role.winrate += static_cast<int>(won ? std::ceil(step) : std::floor(step));
}

Json fightBeasts(Request& request) {
  Role& role = request.role;
  const MapTemplate& map = request.tables.map(role.map);
  // The same rolled levels build the pack and later steer the search for spoils, so the loot
  // belongs to the beasts that were fought.
  const std::vector<int> levels = rollEncounter(map, request.dice);
  const fight::Team pack = packOf(map, levels, request.tables, request.dice);
  const fight::Outcome outcome = stageFight(request, fight::partyOf(role, request.tables), pack);
  updateWinRate(role, outcome.won);

  Spoils spoils;
  if (outcome.won) Finder(role, request).search(levels, spoils);
  return fightAnswer(outcome, pack, bringHome(role, spoils, request).listed());
}

// Decides whether a boss gift is waiting. 30 minus `bossgift` is the number already taken, and the
// beaten bosses must exceed it: at 28 two are gone, so a third boss is needed. Both a boss victory
// and a claim change these numbers, so each must call this afterwards.
void markBossGift(Role& role, const Tables& tables) {
  const auto beaten = std::ranges::count_if(tables.maps(), [&](const auto& entry) {
    return tables.row("MAP", entry.first).contains("BOSS") && role.hasMark(entry.second.bossMark);
  });
  const bool waits = role.bossgift >= kLastBossGift && beaten > kFirstBossGift - role.bossgift;
  role.setCount(item::kBossGiftMark, waits);
}

Rewards conquer(Request& request, const MapTemplate& map, const std::string& boss) {
  Role& role = request.role;
  // The mark has to be set before `markBossGift` counts the beaten bosses, or this victory would
  // be left out.
  role.setMark(map.bossMark);
  // A next map of 0 means that none follows.
  if (map.nextMap != 0) role.setMark(request.tables.map(map.nextMap).unlockMark);
  markBossGift(role, request.tables);
  announce(request, role, {"[@@] 击败了 [@@] 的首领 [@@]！", {role.name, map.name, boss}});

  Rewards rewards = bringHome(role, Finder(role, request).searchBoss(), request).listed();
  // The pet is appended to the listed rewards and granted through the reference that
  // `emplace_back` returns, so the answer shows it as well.
  if (map.id == kRuinsMap) {
    // The boss can be beaten only once, so a full pen must not cost the player this pet.
    grantRegardless(role, rewards.emplace_back(item::kSpecialPet, 1), request);
    announce(
        request, role,
        {"[@@] 解开封印，唤醒了 [@@]！", {role.name, request.tables.nameOf(item::kSpecialPet)}});
  }
  return rewards;
}

Json fightBoss(Request& request) {
  const Role& role = request.role;
  const MapTemplate& map = request.tables.map(role.map);
  const fight::Team boss = bossOf(map, request.tables);
  // `conquer` sets this mark on a win only, so a lost fight can be repeated.
  require(!role.hasMark(map.bossMark), "你已经击败过这张地图的首领");

  const fight::Outcome outcome = stageFight(request, fight::partyOf(role, request.tables), boss);
  return fightAnswer(outcome, boss,
                     outcome.won ? conquer(request, map, boss.members.front().name) : Rewards());
}

Json fightKing(Request& request) {
  Role& role = request.role;
  // The reincarnation count is the index into `kKingMarks`, so this check must come before the
  // lookup.
  require(role.reincarnation < std::ssize(kKingMarks), "你已经完成了全部转生");
  require(role.level >= kRebirthLevel, "120级才能挑战精灵王");
  // Each reincarnation has its own field for its king. The reference picks that field, and setting
  // it to 1 after the win closes this fight.
  int& mark = role.*kKingMarks.at(role.reincarnation);
  require(mark < 1, "你已经击败了精灵王");

  const fight::Team king = spiritKing(role.reincarnation, request.tables);
  const fight::Outcome outcome = stageFight(request, fight::partyOf(role, request.tables), king);
  if (!outcome.won) return fightAnswer(outcome, king, {});
  mark = 1;
  announce(request, role,
           {"[@@] 战胜了 [@@]，踏上了转生之路！", {role.name, king.members.front().name}});
  return fightAnswer(outcome, king, grant(role, {{item::kStoneCoins, kKingCoins}}, request));
}

// The event fight takes precedence over the king, and the king over the map's boss and beasts. The
// level is read before a map fight because the fight may raise it, and `announceLevel` needs the
// old value.
Json battle(Request& request) {
  if (request.form.has("activity")) return fightEventBoss(request);
  if (request.form.flag("king")) return fightKing(request);
  const int levelBefore = request.role.level;
  Json answer = request.form.flag("boss") ? fightBoss(request) : fightBeasts(request);
  announceLevel(request, levelBefore);
  return answer;
}

Json claimBossGift(Request& request) {
  Role& role = request.role;
  require(role.hasMark(item::kBossGiftMark), "请先击败下一张地图的首领");
  // The amount uses the counter before it drops: 30 gives 10 diamonds, 29 gives 20. The mark is
  // refreshed after the drop and stays set if more bosses are beaten than gifts taken.
  const int diamonds = (kFirstBossGift + 1 - role.bossgift) * kDiamondsPerBoss;
  --role.bossgift;
  markBossGift(role, request.tables);
  return grant(role, {{item::kDiamonds, diamonds}}, request);
}

// Secret maps ask for a level only and skip the unlock and island checks. For other maps, the
// unlock mark comes first, then the condition of the island.
void checkEntry(const Role& role, const MapTemplate& map, const Tables& tables) {
  // The rebirth page leads to these maps before the islands they lie on are open.
  if (isSecretMap(map.id)) return require(role.level >= kSecretMapLevel, "120级才能进入这张地图");

  const std::string island = tables.row("MAP", map.id).at("MAPISLANDNAME");
  require(role.hasMark(map.unlockMark), "你还未解锁这张地图");
  require(island != kSkyIsland || role.reincarnation > 0, "转生后才能进入天空岛");
  require(island != kFamilyLand || !role.fid.empty(), "加入家族后才能进入这张地图");
}

Json changeMap(Request& request) {
  Role& role = request.role;
  const MapTemplate& map = request.tables.map(request.form.integer("mapId"));
  require(map.id != role.map, "你已在本张地图!");
  checkEntry(role, map, request.tables);
  require(!isWelfareMap(map.id) || holdsManor(request, role), "只有四大家族才能进入噢");

  // The checks are all done by now. The map is stored first so that the welfare count and the win
  // rate are worked out for a role already on its new map.
  role.map = map.id;
  startWelfareCount(role, request.now);
  // This matters for secret maps, which `checkEntry` admits without the mark.
  role.setMark(map.unlockMark);
  role.lasthunt = request.now.seconds();
  role.winrate = measureWinRate(role, request);
  return {{"map", role.map}, {"lasthunt", role.lasthunt}, {"interval", role.huntinterval}};
}

}  // namespace

void addBattleRules(RuleBook& rules) {
  rules.add("/battle", battle);
  rules.add("/bossgift", claimBossGift);
  rules.add("/changemap", changeMap);
}

}  // namespace vaxo::server
