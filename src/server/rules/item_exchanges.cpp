// What bag items are used or traded for: packs, eggs, permits, event items and their exchanges,
// and the sale of event items that have expired.

#include <algorithm>
#include <string>
#include <vector>

#include "server/model/ids.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/model/stats.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

namespace ids {
// Registers what the bag's items can be used or traded for, mostly as named exchanges. Most
// handlers go through trade, which takes the prices and then grants the goods; those that yield
// pets pay first and then add them one by one through petEntries. Offers, eggs and permits sit in
// tables, and addUses and addTrades turn their rows into exchanges. Permit prices are worked out
// from the game tables at each request. Event items can be sold for activity points once the
// role's own list names them as expired.
constexpr int kSoulOrb = 30310;
constexpr int kPetPack = 30311;
constexpr int kIntensifyPack = 30312;
constexpr int kGuardianWing = 30203;
constexpr int kBoneMeat = 30172;
constexpr int kSteak = 30173;
constexpr int kPermitPiece = 30302;
constexpr int kSleepingEgg = 30303;
constexpr int kCommonEgg = 30304;
constexpr int kAdvancedEgg = 30305;
constexpr int kAncientEgg = 30306;
constexpr int kCoal = 30307;
constexpr int kLostStatue = 30211;
constexpr int kMidAutumnItem = 30265;
constexpr int kActivityPoints = 30313;
constexpr int kRedFlag = 30315;
constexpr int kStar = 30316;
constexpr int kGoldChest = 30318;
constexpr int kGoldKey = 30319;
constexpr int kSilverChest = 30323;
constexpr int kSilverKey = 30324;
// combineFlag picks from these by roll % 3, so at least three entries must stay.
constexpr std::array kHolyStones{30003, 30004, 30006};
/// Riding permits of ordinary pets follow from the pet's id; events give the others.
constexpr int kFirstPermit = 31001;
// Inclusive. addUses registers two exchanges for each id in this range, whether or not the
// RIDINGPET table has it; the handlers refuse those that it lacks.
constexpr int kLastPermit = 31999;
constexpr std::array kEventPermits{30402, 30405, 30406, 30407, 30408, 30409};
}  // namespace ids

constexpr int kStatuesPerPet = 10;
constexpr int kCoalPerEgg = 10;
constexpr int kFlagsPerPoint = 20;

/// Takes every price, then gives what was bought. A refusal undoes both.
Json trade(Request& request, const Rewards& prices, Rewards goods) {
  for (const Reward& price : prices) pay(request.role, price, request.tables);
  return grant(request.role, std::move(goods), request);
}

Json petEntries(Request& request, const std::vector<int>& kinds, int count) {
  Role& role = request.role;
  // Checked for the whole batch before the first pet is added, so ten eggs need ten free places.
  // The callers have paid by now and rely on a refusal undoing the payment.
  require(count <= role.penRoom(), "兽栏已满,请先清理兽栏");
  Json entries = Json::array();
  for (int i = 0; i < count; ++i) {
    const Pet& pet = role.add(rollPet(request.dice.pick(kinds), request.dice));
    // Pets of one kind can differ in grade, so each gets its own entry with a count of 1.
    entries.push_back({{"QZID", pet.qzid}, {"COUNT", 1}, {"GRLV", gradeValue(pet)}});
  }
  return entries;
}

/// The kinds of pet with so many stars, the special one left out.
std::vector<int> petsOfStars(const Tables& tables, int least, int most) {
  std::vector<int> kinds;
  for (const auto& [qzid, pet] : tables.pets()) {
    const bool special = qzid == item::kSpecialPet || qzid == item::kEvolvedSpecialPet;
    if (!special && pet.stars >= least && pet.stars <= most) kinds.push_back(qzid);
  }
  // The dice need at least one kind to pick from, so an empty choice is refused here.
  require(!kinds.empty(), "没有这种兑换");
  return kinds;
}

struct Egg {
  // The name for opening one egg; addUses appends "_10" for the name that opens ten.
  const char* exchange;
  int qzid;
  // Both star limits are inclusive: 2 and 3 admit pets of two or three stars.
  int leastStars;
  int mostStars;
};
constexpr std::array kEggs{Egg{"BABYEGG_LOW", ids::kCommonEgg, 1, 2},
                           Egg{"BABYEGG_MID", ids::kAdvancedEgg, 2, 3},
                           Egg{"BABYEGG_HIGH", ids::kAncientEgg, 3, 5}};

Json openEggs(Request& request, const Egg& egg, int count) {
  // All the eggs are paid for at once, then each one rolls its own pet from the same list of
  // kinds.
  pay(request.role, {egg.qzid, count}, request.tables);
  return petEntries(request, petsOfStars(request.tables, egg.leastStars, egg.mostStars), count);
}

// Items that are used from the bag.

Json useFireStone(Request& request) {
  pay(request.role, {item::kFireStone, 1}, request.tables);
  // The stone becomes a stored fast fight that "/quick" spends later. "/quick/stone" takes the
  // same stone but fights at once.
  ++request.role.fastfight;
  return Json::array();
}

Json useSoulOrb(Request& request) {
  pay(request.role, {ids::kSoulOrb, 1}, request.tables);
  // Draws from the kinds with four or five stars.
  return petEntries(request, petsOfStars(request.tables, 4, 5), 1);
}

Json usePermit(Request& request, int permit) {
  const Json& permits = request.tables.raw("RIDINGPET");
  // The table is keyed by the permit id as text. This test also keeps at() below from throwing for
  // an id that was registered but has no row.
  require(permits.contains(std::to_string(permit)), "没有这种兑换");
  const int pet = permits.at(std::to_string(permit)).at("PETQZID");
  const int mark = request.tables.pet(pet).ridingMark;
  // A mark of 0 means that the pet has none to set, so the permit is refused before it is spent.
  require(mark != 0, "没有这种兑换");
  // Asked before the payment, so that a second permit is not used up for a mark the role already
  // has.
  require(!request.role.hasMark(mark), "你已经获得了这只宠物的骑乘资格");
  pay(request.role, {permit, 1}, request.tables);
  request.role.setMark(mark);
  // The entry names the pet that may now be ridden. No pet joins the pen.
  return Json::array({{{"QZID", pet}, {"COUNT", 1}}});
}

// The exchange tables of the item pop-up.

struct Offer {
  // In EXC_30265_2_30203 the first number is the item paid and the last one the item bought.
  const char* exchange;
  int paid;
  // The price and the count are totals for one trade: EXC_30313_2_30201 takes 5 points and gives 5
  // coins.
  std::int64_t price;
  int bought;
  std::int64_t count;
};

constexpr std::array kOffers{
    Offer{"EXC_30265_2_30001", ids::kMidAutumnItem, 1, item::kIntensifyStone, 1},
    Offer{"EXC_30265_2_30203", ids::kMidAutumnItem, 5, ids::kGuardianWing, 1},
    Offer{"EXC_30265_2_20198", ids::kMidAutumnItem, 60, 20198, 1},
    Offer{"EXC_30265_2_30402", ids::kMidAutumnItem, 200, 30402, 1},
    Offer{"EXC_30265_2_20211", ids::kMidAutumnItem, 120, 20211, 1},
    Offer{"EXC_30265_2_20212", ids::kMidAutumnItem, 200, 20212, 1},
    Offer{"EXC_30313_2_30001", ids::kActivityPoints, 2, item::kIntensifyStone, 1},
    Offer{"EXC_30313_2_30203", ids::kActivityPoints, 10, ids::kGuardianWing, 1},
    Offer{"EXC_30313_2_30201", ids::kActivityPoints, 5, item::kLuckyCoin, 5},
    Offer{"EXC_30313_2_90005", ids::kActivityPoints, 1, item::kStoneCoins, 10000},
    Offer{"EXC_30211_2_20125", ids::kLostStatue, kStatuesPerPet, item::kSpecialPet, 1},
};

/// What a chest and its key hold, one roll per opening.
Rewards chestContents(Request& request, bool gold) {
  const int scale = gold ? 5 : 1;
  Rewards contents;
  // A gold chest that rolls 2 gives 10000 * 5 * 2 = 100000 coins; a silver one gives 20000.
  accumulate(contents, {item::kStoneCoins, 10000 * scale * request.dice.between(1, 3)});
  accumulate(contents, {item::kIntensifyStone, scale * request.dice.between(1, 3)});
  // The scale raises the chance too: 20 percent for silver, 100 percent for gold. The amount stays
  // at one stone.
  if (request.dice.percent(20.0 * scale)) accumulate(contents, {item::kGodStone, 1});
  return contents;
}

Json openChests(Request& request, bool gold, int times) {
  const int chest = gold ? ids::kGoldChest : ids::kSilverChest;
  const int key = gold ? ids::kGoldKey : ids::kSilverKey;
  Rewards contents;
  // Each opening rolls afresh, and the results gather in one list. Nothing reaches the role until
  // trade has taken the keys and chests.
  for (int i = 0; i < times; ++i) {
    for (const Reward& reward : chestContents(request, gold)) accumulate(contents, reward);
  }
  return trade(request, {{key, times}, {chest, times}}, contents);
}

Json wakeEggs(Request& request, int times) {
  Rewards eggs;
  for (int i = 0; i < times; ++i) {
    // Three in ten wake as advanced eggs, the rest as common ones. Ancient eggs do not come from
    // here.
    accumulate(eggs, {request.dice.percent(30) ? ids::kAdvancedEgg : ids::kCommonEgg, 1});
  }
  // Coal is charged per egg, so waking ten costs 100 coal and ten sleeping eggs.
  return trade(request, {{ids::kCoal, kCoalPerEgg * times}, {ids::kSleepingEgg, times}}, eggs);
}

/// A flag and a star make one random thing: mostly stones, rarely a piece or a strong pet.
Json combineFlag(Request& request) {
  const int roll = request.dice.between(1, 100);
  // The limits are cumulative: 1 to 50 gives intensify stones, 51 to 80 holy stones, 81 to 95 a
  // god stone and 96 to 100 the last reward, or 50, 30, 15 and 5 percent. The thirty rolls from 51
  // to 80 fall evenly on the three holy stones through roll % 3; 51 leaves 0 and takes the first.
  const Reward made = roll <= 50   ? Reward{item::kIntensifyStone, 3}
                      : roll <= 80 ? Reward{ids::kHolyStones[roll % 3], 2}
                      : roll <= 95 ? Reward{item::kGodStone, 1}
                                   : Reward{20206, 1};
  return trade(request, {{ids::kRedFlag, 1}, {ids::kStar, 1}}, {made});
}

// Riding permits for permit pieces.

struct PermitOffer {
  int permit;
  int pieces;
};

/// The permits that pieces buy, and what each costs: dearer for pets with more stars.
std::vector<PermitOffer> permitOffers(const Tables& tables) {
  std::vector<PermitOffer> offers;
  for (const auto& [qzid, row] : tables.raw("RIDINGPET").items()) {
    // The row's key is the permit id and must be numeric, or stoi throws. A pet with three stars
    // costs 20 * 3 = 60 pieces.
    offers.push_back({std::stoi(qzid), 20 * tables.pet(row.at("PETQZID")).stars});
  }
  return offers;
}

Json listPermitPieces(Request& request) {
  Json rows = Json::array();
  for (const PermitOffer& offer : permitOffers(request.tables)) {
    // The EXC text must match the name under which addUses registers buyPermit, since it tells the
    // client what to ask for.
    rows.push_back({{"OUT_QZID", offer.permit},
                    {"IN_COUNT", offer.pieces},
                    {"OUT_COUNT", 1},
                    {"EXC", "EXC_30302_2_" + std::to_string(offer.permit)}});
  }
  return rows;
}

Json buyPermit(Request& request, int permit) {
  // The price is looked up again from the tables, so it does not depend on what the client was
  // shown.
  for (const PermitOffer& offer : permitOffers(request.tables)) {
    if (offer.permit == permit)
      return trade(request, {{ids::kPermitPiece, offer.pieces}}, {{permit, 1}});
  }
  refuse("没有这种兑换");
}

// Expired event items.

bool isExpired(const Role& role, int qzid) {
  // The list holds ids parted by semicolons. Whole entries are compared, because a plain text
  // search would also find an id inside a longer number.
  const std::string& list = role.expiredItem;
  std::size_t start = 0;
  while (start <= list.size()) {
    // After the last semicolon find gives npos, which min cuts down to the list's end. So the last
    // entry is still read, and start then passes the size and ends the loop.
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (list.substr(start, end - start) == std::to_string(qzid)) return true;
    start = end + 1;
  }
  return false;
}

Json sellExpired(Request& request) {
  Role& role = request.role;
  const int qzid = request.form.integer("qzid");
  require(isExpired(role, qzid), "该物品不能出售");
  const std::int64_t held = role.count(qzid);
  require(held > 0, "该物品不足");

  // Expired items sell all at once for one point each, unless they are red flags.
  std::int64_t sold = held;
  std::int64_t points = held;
  if (qzid == ids::kRedFlag) {
    require(held >= kFlagsPerPoint, "20个红旗才能兑换积分！");
    // Division rounds down and only the flags that make full points are taken: 47 flags give 2
    // points, cost 40 and leave 7.
    points = held / kFlagsPerPoint;
    sold = points * kFlagsPerPoint;
  }
  return trade(request, {{qzid, sold}}, {{ids::kActivityPoints, points}});
}

void addUses(RuleBook& rules) {
  rules.addExchange("EXC_30005", useFireStone);
  rules.addExchange("EXC_30310", useSoulOrb);
  rules.addExchange("EXC_30311", [](Request& request) {
    return trade(request, {{ids::kPetPack, 1}}, {{ids::kBoneMeat, 5}, {ids::kSteak, 2}});
  });
  rules.addExchange("EXC_30312", [](Request& request) {
    return trade(request, {{ids::kIntensifyPack, 1}},
                 {{item::kIntensifyStone, 10}, {ids::kGuardianWing, 1}});
  });
  // The handlers copy the permit because they outlive this call. The rule book is captured by
  // reference, as addPermit itself runs only inside addUses.
  const auto addPermit = [&rules](int permit) {
    const std::string id = std::to_string(permit);
    rules.addExchange("EXC_" + id,
                      [permit](Request& request) { return usePermit(request, permit); });
    rules.addExchange("EXC_30302_2_" + id,
                      [permit](Request& request) { return buyPermit(request, permit); });
  };
  for (int permit = ids::kFirstPermit; permit <= ids::kLastPermit; ++permit) addPermit(permit);
  for (const int permit : ids::kEventPermits) addPermit(permit);

  for (const Egg& egg : kEggs) {
    rules.addExchange(egg.exchange, [egg](Request& request) { return openEggs(request, egg, 1); });
    rules.addExchange(std::string(egg.exchange) + "_10",
                      [egg](Request& request) { return openEggs(request, egg, 10); });
  }
}

void addTrades(RuleBook& rules) {
  for (const int stone : ids::kHolyStones) {
    const std::string id = "EXC_30007_2_" + std::to_string(stone);
    for (const int times : {1, 10}) {
      // A single trade keeps the bare name; only the tenfold one has a suffix.
      rules.addExchange(times == 1 ? id : id + "_10", [stone, times](Request& request) {
        return trade(request, {{item::kColourStone, times}}, {{stone, times}});
      });
    }
  }
  for (const Offer& offer : kOffers) {
    rules.addExchange(offer.exchange, [offer](Request& request) {
      return trade(request, {{offer.paid, offer.price}}, {{offer.bought, offer.count}});
    });
  }
  for (const int times : {1, 10}) {
    // Unlike the holy stones above, a single opening also carries its number, "_1".
    const std::string suffix = std::to_string(times);
    rules.addExchange("EXC_30323_30324_" + suffix,
                      [times](Request& request) { return openChests(request, false, times); });
    rules.addExchange("EXC_30318_30319_" + suffix,
                      [times](Request& request) { return openChests(request, true, times); });
  }
  rules.addExchange("SLEEP_EGG_EXC", [](Request& request) { return wakeEggs(request, 1); });
  rules.addExchange("SLEEP_EGG_EXC_10", [](Request& request) { return wakeEggs(request, 10); });
  rules.addExchange("EXC_30315_30316", combineFlag);
}

}  // namespace

void addItemExchangeRules(RuleBook& rules) {
  addUses(rules);
  addTrades(rules);
  rules.add("/gures/cpiece/list", listPermitPieces);
  rules.add("/sellexpired", sellExpired);
}

}  // namespace vaxo::server
