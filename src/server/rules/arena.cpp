/*
 * Runs the arena, in which the roles of one server, residents included, fight for each other's
 * rank. `keepStanding` runs before each request of a role: it gives a newcomer the lowest rank and
 * pays a ranked role for the evenings that have passed. A search stores the rivals on offer in
 * `Contender`, and a challenge accepts just those and hands over to `duel`, which fights, moves
 * coins and swaps ranks. Since ranks are only appended or swapped, no two roles come to share one,
 * and rewards have to be paid before a swap.
 */
#include "server/rules/arena.h"

#include <algorithm>
#include <array>

#include "server/fight/lineup.h"
#include "server/model/ids.h"
#include "server/residents/residents.h"
#include "server/rules/fights.h"
#include "server/rules/mail.h"
#include "server/rules/messages.h"

namespace vaxo::server {

namespace {

constexpr int kRefreshPrice = 2000;
constexpr int kGuardPrice = 50;
constexpr int kHealingPrice = 20;
constexpr int kRobbedPercent = 10;
constexpr int kNotableRank = 10;

constexpr std::int64_t kGuardMs = 2 * kSecondsPerHour * 1000;
/// The client offers a new protection when no more than this is left of the old.
constexpr std::int64_t kGuardOverlapMs = 6000;
constexpr std::int64_t kWeaknessMs = 900 * 1000;
constexpr double kWeakShare = 0.5;

constexpr int kSettlingHour = 21;
constexpr int kMostDaysPaid = 7;

/// How many places above the role each of its three rivals stands, at least and at most.
constexpr std::array<std::pair<int, int>, 3> kRivalLeads{{{6, 12}, {2, 5}, {1, 1}}};
constexpr double kOutgrownShare = 0.8;
constexpr std::array kPetSlots{&Role::onpvpfightpet1, &Role::onpvpfightpet2};

struct Contender {
  static constexpr auto kKey = "arena";
  /// Those on offer that have not been fought yet.
  std::vector<RoleId> rivals;
  /// The last day whose evening has been paid; 0 until the role first looks for rivals.
  int paidDay = 0;
  VAXO_JSON_MEMBERS(Contender, rivals, paidDay)
};

// `guardtime` is the moment at which the protection was bought, not the one at which it ends. The
// same goes for `weak` of a pet, where 0 means healthy.
bool isGuarded(const Role& role, Moment now) { return now.ms < role.guardtime + kGuardMs; }
bool isWeak(const Pet& pet, Moment now) { return pet.weak > 0 && now.ms < pet.weak + kWeaknessMs; }
void requireRank(const Role& role) { require(role.rank > 0, "10级才能参加竞技场"); }

// The comparison counts as 1 before the settling hour: on day 100 this gives 99 at 20:59 and 100
// from 21:00 on.
int lastSettledDay(Moment now) { return now.day() - (now.hour() < kSettlingHour); }

/// Must run before a role's rank changes, since the evenings that have passed saw the old one.
void payRankRewards(Role& role, const World& world) {
  const int paidDay = role.features.read<Contender>().paidDay;
  // With 97 paid and 100 settled, three days are due. With 80 paid, seven are, and the other
  // thirteen lapse, because `paidDay` moves to 100 all the same.
  const int days = std::min(lastSettledDay(world.now) - paidDay, kMostDaysPaid);
  if (paidDay == 0 || days <= 0) return;
  role.features.of<Contender>().paidDay = lastSettledDay(world.now);

  // `Rank` is the last rank of a band, and the first band that reaches down to the role's rank
  // pays. This needs the table sorted from the best band to the worst. A rank below the last band
  // gets nothing, although its days count as paid.
  for (const Json& band : world.tables.raw("PVPREWARD")) {
    if (band.at("Rank") < role.rank) continue;
    const auto times = [&](const char* column) {
      return days * band.at(column).get<std::int64_t>();
    };
    grant(role,
          {{item::kHonour, times("Popularity")},
           {item::kStoneCoins, times("Money")},
           {item::kDiamonds, times("Diamond")}},
          world);
    return;
  }
}

/// A role joins below everyone else, residents that don't exist yet included.
void keepStanding(Request& request) {
  Role& role = request.role;
  if (role.rank > 0) return payRankRewards(role, request);
  if (role.level < kArenaLevel && role.reincarnation == 0) return;
  // Starting from the number of residents keeps their ranks free before they are created: the
  // first player gets 121. If the lowest rank in use is 130, the next one to join gets 131.
  int last = kResidentCount;
  for (const RoleId id : request.roles.onServer(role.sid)) {
    last = std::max(last, request.roles.view(id).rank);
  }
  role.rank = last + 1;
}

std::vector<const Role*> pickRivals(const Request& request) {
  const Role& role = request.role;
  std::vector<const Role*> others = standings(request, role.sid);
  std::erase_if(others, [&](const Role* other) {
    return other->id == role.id || isGuarded(*other, request.now);
  });
  // The others are sorted by rank, so this count is also the index of the first one behind the
  // role.
  const auto ahead =
      std::ranges::count_if(others, [&](const Role* other) { return other->rank < role.rank; });

  // Near the top there are too few ahead, and those next in line fill the places.
  std::vector<const Role*> rivals;
  std::ptrdiff_t next = 0;
  for (const auto& [least, most] : kRivalLeads) {
    // With 20 ahead, the three indexes fall in 8 to 14, in 15 to 18, and on 19. With none ahead
    // they would be negative, and `next` makes them 0, 1 and 2. It also keeps the three different
    // and in order of rank.
    const auto index = std::max(ahead - request.dice.between(least, most), next);
    rivals.push_back(others.at(index));
    next = index + 1;
  }

  // A role that has outgrown its neighbours may halve its rank with one fight.
  const auto powerOf = [&](const Role& any) { return combatPower(statsOf(any, request.tables)); };
  // With 20 ahead and the first rival at index 14, this looks at 10 to 13. The first one found
  // that is weak enough becomes the first rival, which ends the loop, as those after it no longer
  // stand higher.
  for (auto index = ahead / 2; others.at(index)->rank < rivals.front()->rank; ++index) {
    if (powerOf(*others[index]) < kOutgrownShare * powerOf(role)) rivals.front() = others[index];
  }
  return rivals;
}

Json rivalRecord(const Role& rival) {
  Json record{
      {"id", std::to_string(rival.id)}, {"name", rival.name}, {"level", rival.level},
      {"rein", rival.reincarnation},    {"rank", rival.rank}, {"honor", rival.honor},
      {"scoin", rival.scoin},           {"vip", rival.vip},   {"roleImageId", rival.roleImageId}};
  // A pet that isn't there leaves its key out. The two keys for fighting pets carry the arena's
  // pets here, not those in the fields of the same name.
  const auto addPet = [&](const char* key, const Guid& guid) {
    if (const Pet* pet = rival.findPet(guid)) record[key] = pet->qzid;
  };
  addPet("onfightpet1", rival.onpvpfightpet1);
  addPet("onfightpet2", rival.onpvpfightpet2);
  addPet("onridepet", rival.onridepet);
  return record;
}

Json searchRivals(Request& request) {
  Role& role = request.role;
  requireRank(role);
  if (request.form.flag("refresh")) pay(role, {item::kStoneCoins, kRefreshPrice}, request.tables);

  auto& contender = role.features.of<Contender>();
  // Pay starts with the first search: until then `payRankRewards` returns early, and evenings
  // before it are never made up for.
  if (contender.paidDay == 0) contender.paidDay = lastSettledDay(request.now);
  contender.rivals.clear();
  Json records = Json::array();
  for (const Role* rival : pickRivals(request)) {
    contender.rivals.push_back(rival->id);
    records.push_back(rivalRecord(*rival));
  }
  return records;
}

Json checkRival(Request& request) {
  const RoleId id = request.form.largeInteger("target");
  // The rival is looked up only if it is on offer, so any other id is simply answered with "n".
  const bool open = std::ranges::count(request.role.features.of<Contender>().rivals, id) > 0 &&
                    !isGuarded(request.roles.view(id), request.now);
  return {{"result", open ? "y" : "n"}};
}

Json challenge(Request& request) {
  const RoleId id = request.form.largeInteger("target");
  // Taking the rival off the list makes an offer good for one fight, won or lost. If the duel is
  // refused, the transaction is undone and the offer stands.
  require(std::erase(request.role.features.of<Contender>().rivals, id) > 0, "请先刷新对手");
  return duel(request, id).answer;
}

/// In the order in which they follow the role in its party.
std::vector<Guid> arenaPets(const Role& role) {
  std::vector<Guid> pets;
  for (const auto slot : kPetSlots) {
    if (role.findPet(role.*slot)) pets.push_back(role.*slot);
  }
  return pets;
}

fight::Team arenaParty(const Role& role, const World& world) {
  fight::Team party =
      fight::partyOf(role, {role.onpvpfightpet1, role.onpvpfightpet2}, world.tables);
  auto member = party.members.begin();
  for (const Guid& guid : arenaPets(role)) {
    // The role itself is the first member, so the iterator moves on before each pet. This needs
    // `partyOf` to leave out the same empty places as `arenaPets`, or the weakness would hit the
    // wrong member.
    Powers& powers = (++member)->stats.powers;
    if (isWeak(*role.findPet(guid), world.now)) powers = (powers * kWeakShare).rounded();
  }
  return party;
}

void weakenFallenPets(Role& role, const fight::Outcome& outcome, Moment now) {
  // The first entry is the role's own, as in `arenaParty`. A pet that was weak already and falls
  // again starts its time anew.
  auto hp = outcome.hpLeft.begin();
  for (const Guid& guid : arenaPets(role)) {
    if (*++hp == 0) role.pet(guid).weak = now.ms;
  }
}

void overtake(Request& request, Role& rival) {
  Role& role = request.role;
  // Beating someone who stands lower changes nothing, since a swap would cost the winner its
  // place. If rank 30 beats rank 12, the two trade places and everyone between them stays put.
  if (role.rank < rival.rank) return;
  std::swap(role.rank, rival.rank);
  if (role.rank > kNotableRank) return;
  announce(request, role,
           {"[@@] 在竞技场击败了 [@@]，登上第 [@@] 名！",
            {role.name, rival.name, std::to_string(role.rank)}});
}

Json buyGuard(Request& request) {
  Role& role = request.role;
  requireRank(role);
  // Asking about a moment six seconds ahead lets the role renew during the last six seconds of its
  // protection. The new one runs from now, so what was left of the old isn't added.
  require(!isGuarded(role, {request.now.ms + kGuardOverlapMs}), "你还在保护时间内");
  require(role.dgtmark > 0, "今日的竞技场保护次数已经用完");
  pay(role, {item::kDiamonds, kGuardPrice}, request.tables);
  --role.dgtmark;
  role.guardtime = request.now.ms;
  return std::to_string(role.guardtime);
}

Json changeArenaPet(Request& request) {
  Role& role = request.role;
  const int place = request.form.integer("pos", 1, kPetSlots.size());
  const auto guid = request.form.optionalText("guid");
  if (guid) {
    require(role.pet(*guid).guid != role.onridepet, "骑宠不能参加竞技场");
    // The client changes only the slot that it names, so the pet can't just move over.
    require(*guid != role.*kPetSlots[kPetSlots.size() - place], "这只宠物已经在竞技场出战了");
  }
  // Without a guid the slot is emptied.
  role.*kPetSlots[place - 1] = guid.value_or(Guid());
  return {};
}

Json healArenaPets(Request& request) {
  Role& role = request.role;
  std::vector<Guid> weak = arenaPets(role);
  // Pets whose weakness has run out by itself drop out here, so nobody pays for them. The price is
  // the same for one pet as for two.
  std::erase_if(weak, [&](const Guid& guid) { return !isWeak(role.pet(guid), request.now); });
  require(!weak.empty(), "你的战宠状态良好,无需恢复");
  pay(role, {item::kDiamonds, kHealingPrice}, request.tables);
  for (const Guid& guid : weak) role.pet(guid).weak = 0;
  return {{"cast", kHealingPrice}, {"pets", weak}};
}

}  // namespace

std::vector<const Role*> standings(const Call& call, const std::string& sid) {
  // Called for its effect: the first call creates the residents, so that the loop below finds them
  // among the server's roles.
  residentsOf(call, sid);
  std::vector<const Role*> ranked;
  for (const RoleId id : call.roles.onServer(sid)) {
    if (const Role& role = call.roles.view(id); role.rank > 0) ranked.push_back(&role);
  }
  std::ranges::stable_sort(ranked, {}, &Role::rank);
  return ranked;
}

Duel duel(Request& request, RoleId rivalId) {
  Role& role = request.role;
  Role& rival = request.roles.edit(rivalId);
  requireRank(role);
  require(rival.id != role.id && rival.sid == role.sid && rival.rank > 0, kBadRequest);
  require(!isGuarded(rival, request.now), "对方正处于竞技场保护中");

  const fight::Team enemy = arenaParty(rival, request);
  const fight::Outcome outcome = stageFight(request, arenaParty(role, request), enemy);
  // Only the challenger's pets are weakened, and this and the task mark come before the return
  // below, so a lost fight counts as well.
  weakenFallenPets(role, outcome, request.now);
  role.setMark(item::kTaskArena);
  if (!outcome.won) return {fightAnswer(outcome, enemy, {})};

  // Rounded down: 1234 from 12345. The winner receives this sum even where the rival doesn't lose
  // it.
  const std::int64_t robbed = rival.scoin * kRobbedPercent / 100;
  // A resident has no income, so it would soon not be worth a fight if it really paid.
  if (rival.account != kNoAccount) {
    rival.scoin -= robbed;
    postArenaDefeat(request, rival.id, role.id, robbed);
  }
  // The swap may change the rival's rank, so its past evenings are paid first. The challenger's
  // were paid by `keepStanding` before this request.
  payRankRewards(rival, request);
  overtake(request, rival);
  Rewards rewards;
  accumulate(rewards, {item::kStoneCoins, robbed});
  return {fightAnswer(outcome, enemy, grant(role, rewards, request)), true, robbed};
}

void addArenaRules(RuleBook& rules) {
  // Registered for the whole book, so standing and pay are brought up to date by a role's request
  // to any path, not just to those below.
  rules.beforeEachRequest(keepStanding);
  rules.add("/pvpsearch", searchRivals);
  rules.add("/pkchk", checkRival);
  rules.add("/pk", challenge);
  rules.add("/buygurad", buyGuard);
  rules.add("/pkcpp", changeArenaPet);
  rules.add("/pkclean", healArenaPets);
}

}  // namespace vaxo::server
