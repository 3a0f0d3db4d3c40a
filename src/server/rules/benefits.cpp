// The benefits: the week's spending tiers, VIP rewards and the gift of the latest recharge.

#include <algorithm>
#include <array>
#include <set>

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rules/events.h"

namespace vaxo::server {
namespace {

// Gives out rewards that a role has earned by spending, recharging or VIP level, with nothing paid
// in return. Each claim checks its condition, records that it was used and then grants, so a
// second request finds it spent. The VIP and recharge claims keep that record in plain role
// fields, the weekly tiers in `SpendingState`, and the singles-day tiers in marks. The spending
// page only lists the weekly tiers and names an exchange for each, and the claim arrives through
// that exchange.
constexpr int kHighestVip = 15;
constexpr std::int64_t kDiamondsPerVipLevel = 300;

// `cost` is a threshold for diamonds already spent. Claiming a tier takes nothing away.
struct Tier {
  std::int64_t cost;
  std::array<Reward, 3> reward;
};

/// The week's spending event.
constexpr std::array kWeeklyTiers{
    Tier{500, {{{item::kStoneCoins, 50000}, {item::kIntensifyStone, 10}, {item::kLuckyCoin, 1}}}},
    Tier{2000, {{{item::kStoneCoins, 100000}, {item::kFireStone, 3}, {item::kLuckyCoin, 3}}}},
    Tier{5000, {{{item::kGodStone, 10}, {item::kIntensifyPack, 1}, {item::kLuckyCoin, 5}}}},
    Tier{10000, {{{item::kGodStone, 20}, {item::kPetPack, 1}, {item::kHealingWing, 3}}}},
    Tier{30000, {{{item::kGodStone, 50}, {item::kPetPack, 2}, {item::kIntensifyPack, 2}}}},
};

// The page and the registration both take the name from here, so they agree. Tier 0 becomes
// GAMECOST_1.
std::string tierExchange(std::size_t tier) { return "GAMECOST_" + std::to_string(tier + 1); }

// `claimed` holds positions in `kWeeklyTiers`, counted from 0. Reordering the tiers in mid-week
// would make a claim count for another tier.
struct SpendingState {
  static constexpr auto kKey = "spending";
  int week = 0;
  std::set<std::size_t> claimed;
  VAXO_JSON_MEMBERS(SpendingState, week, claimed)
};

// The state is renewed on first use in a new week: if the stored week differs, it is replaced by
// one without claims. Both the page and the claims must come through here, or last week's claims
// would still count. The result refers to the role's own state, so changes to it stay.
SpendingState& thisWeeks(Request& request) {
  auto& state = request.role.features.of<SpendingState>();
  if (state.week != eventWeek(request.now)) state = {.week = eventWeek(request.now)};
  return state;
}

Rewards rewardOf(const Tier& tier) { return {tier.reward.begin(), tier.reward.end()}; }

Json spendingEvent(Request& request) {
  const auto window = runningWindow(request, event::kSpending);
  require(window.has_value(), "活动已经结束");
  const SpendingState& state = thisWeeks(request);
  Json tiers = Json::array();
  for (std::size_t tier = 0; tier < kWeeklyTiers.size(); ++tier) {
    // "open" means only that the tier is not yet claimed, even if its cost is still out of reach.
    // The total in `playercost` shows how far the role has come.
    tiers.push_back({{"cost", kWeeklyTiers[tier].cost},
                     {"state", state.claimed.contains(tier) ? "finish" : "open"},
                     {"reward", rewardOf(kWeeklyTiers[tier])},
                     {"api", tierExchange(tier)}});
  }
  return {{"title", "累计消耗钻石"},
          {"info", "本周内累计消耗钻石达到要求，即可领取对应的额外奖励，每档每周限领一次。"},
          {"starttime", window->start},
          {"endtime", window->end},
          {"playercost", request.role.dcoincast},
          {"costinfo", tiers}};
}

// Runs once per tier at registration, and the returned rule keeps the tier's position for later
// claims. The spent total is compared but not reduced, so 5000 diamonds open the first three
// tiers, each claimed separately.
RuleBook::RoleRule claimTier(std::size_t tier) {
  return [tier](Request& request) -> Json {
    requireEvent(request, event::kSpending);
    SpendingState& state = thisWeeks(request);
    require(!state.claimed.contains(tier), "您已领取");
    require(request.role.dcoincast >= kWeeklyTiers[tier].cost, "暂未达成");
    state.claimed.insert(tier);
    return grant(request.role, rewardOf(kWeeklyTiers[tier]), request);
  };
}

/// The singles-day event's tiers, which the benefits list shows.
constexpr std::array<std::int64_t, kSinglesTierCount> kSinglesTiers{30000, 50000, 100000, 150000,
                                                                    300000};

// Mark, prize and threshold are all found by the same offset, so the marks and the prize ids must
// each run on without gaps. Tier 2 needs 100000 spent, and uses the first mark plus 2 and the
// first prize plus 2.
RuleBook::RoleRule claimSinglesTier(int tier) {
  return [tier](Request& request) -> Json {
    requireEvent(request, event::kSinglesDay);
    Role& role = request.role;
    const int mark = item::kFirstSpendingMark + tier;
    require(!role.hasMark(mark), "已领取");
    require(role.dcoincast >= kSinglesTiers[tier], "暂未完成");
    role.setMark(mark);
    return grant(role, {{item::kFirstSpendingPrize + tier, 1}}, request);
  };
}

/// What the VIP page lists as each level's daily reward, in its order; 0 where a level lists no
/// such thing. The claim gives exactly what the page shows.
constexpr int kVipRewardItems[] = {
    item::kFireStone,         item::kFireSeed,       item::kLuckyCoin, item::kStoneCoins,
    item::kDiamonds,          item::kIntensifyStone, item::kGodStone,  item::kGuardianWing,
    item::kRidingPermitPiece, item::kWildBeastSoul,
};
// A row is a VIP level, starting with 1, and a column matches the item at the same place in
// `kVipRewardItems`. Row 4 thus gives 4 fire stones, 400 fire seeds, 1 lucky coin and so on.
// Reordering the items means reordering each row.
constexpr std::int64_t kVipRewards[kHighestVip][std::size(kVipRewardItems)] = {
    {1, 100, 0, 10000, 50, 1, 0, 0, 0, 0},         {2, 200, 0, 20000, 60, 2, 0, 0, 0, 0},
    {3, 300, 0, 30000, 70, 3, 0, 0, 0, 0},         {4, 400, 1, 33000, 80, 4, 1, 0, 0, 0},
    {5, 500, 1, 36000, 90, 5, 1, 0, 0, 0},         {5, 600, 2, 50000, 100, 6, 2, 1, 10, 100},
    {5, 700, 2, 100000, 110, 7, 2, 1, 11, 110},    {6, 800, 2, 130000, 120, 8, 3, 1, 12, 120},
    {6, 900, 2, 160000, 130, 9, 4, 2, 13, 130},    {6, 1000, 3, 200000, 140, 10, 5, 2, 14, 140},
    {7, 1100, 3, 200000, 150, 11, 6, 2, 15, 150},  {7, 1200, 3, 200000, 160, 12, 7, 2, 16, 160},
    {7, 1300, 3, 200000, 170, 13, 8, 2, 17, 170},  {8, 1400, 3, 200000, 180, 14, 9, 3, 18, 180},
    {8, 1500, 4, 200000, 200, 15, 10, 3, 20, 200},
};

Rewards vipDailyRewards(int vip) {
  // Levels above 15 get the last row, and the lower bound keeps the index from going negative.
  // Zero counts are left out, so VIP 1 receives five rewards.
  const auto& counts = kVipRewards[std::clamp(vip, 1, kHighestVip) - 1];
  Rewards rewards;
  for (std::size_t i = 0; i < std::size(counts); ++i) {
    if (counts[i] > 0) rewards.push_back({kVipRewardItems[i], counts[i]});
  }
  return rewards;
}

Json vipDailyReward(Request& request) {
  Role& role = request.role;
  require(role.vip > 0, "不让你领,你又不是vip,哼!");
  require(role.vipreward > 0, "你今天已经领取过奖励,请明天再来哟~");
  role.vipreward = 0;
  return grant(role, vipDailyRewards(role.vip), request);
}

/// One gift for each VIP level reached, the lowest first: `vipgift` counts those not yet taken.
Json vipLevelGift(Request& request) {
  Role& role = request.role;
  require(role.vipgift > 0, "VIP礼包已经全部领完了");
  // A counter of 15 stands for level 1 and a counter of 1 for level 15. With VIP 3 and an
  // untouched counter of 15, three requests bring 300, 600 and 900 diamonds, and the fourth is
  // refused.
  const int level = kHighestVip + 1 - role.vipgift;
  require(role.vip >= level, "VIP等级不足");
  --role.vipgift;
  return grant(role, {{item::kDiamonds, level * kDiamondsPerVipLevel}}, request);
}

/// What the n-th recharge brings, besides 50 diamonds for each; the client names them alike.
constexpr std::array<Reward, 10> kRechargeGifts{{{item::kLuckyCoin, 2},
                                                 {item::kIntensifyStone, 10},
                                                 {item::kFireStone, 2},
                                                 {30305, 1},
                                                 {item::kGodStone, 5},
                                                 {30203, 2},
                                                 {30306, 1},
                                                 {30209, 1},
                                                 {item::kPetPack, 1},
                                                 {item::kIntensifyPack, 1}}};

Json rechargeGift(Request& request) {
  Role& role = request.role;
  require(role.firstcharge > 0 && role.firstgift > 0, "没有可以领取的充值礼包");
  // From the tenth recharge on, the last gift repeats. A count of 3 brings 150 diamonds and 2 fire
  // stones, a count of 12 brings 500 and the intensify pack. The check above guarantees at least
  // 1, which `nth - 1` relies on.
  const auto nth = static_cast<std::size_t>(std::min<int>(role.firstcharge, kRechargeGifts.size()));
  role.firstgift = 0;
  return grant(role,
               {{item::kDiamonds, 50 * static_cast<std::int64_t>(nth)}, kRechargeGifts[nth - 1]},
               request);
}

}  // namespace

void addBenefitRules(RuleBook& rules) {
  rules.add("/gamecost", spendingEvent);
  rules.add("/vipreward", vipDailyReward);
  rules.add("/vipgift", vipLevelGift);
  rules.add("/role/rctime", rechargeGift);
  // These loops follow the tables, so a tier added to `kWeeklyTiers` gets its exchange without a
  // change here.
  for (std::size_t tier = 0; tier < kWeeklyTiers.size(); ++tier) {
    rules.addExchange(tierExchange(tier), claimTier(tier));
  }
  for (int tier = 0; tier < kSinglesTierCount; ++tier) {
    rules.addExchange("1111_CAST_DIAMOND_" + std::to_string(tier + 1), claimSinglesTier(tier));
  }
}

}  // namespace vaxo::server
