// The four shops that sell for a currency other than stone coins: diamonds (with VIP levels), luck
// value, arena prestige and family member points.

#include "server/rules/currency_shops.h"

#include <algorithm>
#include <string>
#include <vector>

#include "server/model/family.h"
#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"
#include "server/rules/family_store.h"

namespace vaxo::server {
namespace {

constexpr int kFamilyPoints = 30210;

// A price, then what it buys. Lists may leave out the third value: vip then stays 0, which asks
// for no VIP level, as in the lucky, honor and family shops.
struct ShopGoods {
  Reward price;
  Reward goods;
  /// The VIP level that the goods need.
  int vip = 0;
};

struct CurrencyShop {
  const char* stype;
  const char* prefix;
  std::vector<ShopGoods> goods;
};

// The list is built on the first call and lives as long as the process. The exchanges registered
// below keep references into it, so it must stay static and unchanged. The order of the goods
// matters too: an entry's position becomes the number in its exchange key, so inserting one in the
// middle renumbers those after it.
const std::vector<CurrencyShop>& currencyShops() {
  using namespace item;
  static const std::vector<CurrencyShop> kShops{
      {"vip",
       "VIPSHOP_",
       {{{kDiamonds, 200}, {kGodStone, 2}, 1},
        {{kDiamonds, 300}, {kFireStone, 10}, 2},
        {{kDiamonds, 500}, {kGuardianWing, 1}, 4},
        {{kDiamonds, 800}, {kRidingPermitPiece, 20}, 6},
        {{kDiamonds, 1200}, {kGoldenWing, 1}, 8},
        {{kDiamonds, 2000}, {kWildBeastSoul, 500}, 11}}},
      {"lucky",
       "LUCKYSHOP_",
       {{{kLuckValue, 50}, {kLuckyCoin, 2}},
        {{kLuckValue, 80}, {kIntensifyStone, 10}},
        {{kLuckValue, 120}, {kGodStone, 1}},
        {{kLuckValue, 200}, {kGuardianWing, 1}},
        {{kLuckValue, 400}, {kGoldenWing, 1}},
        {{kLuckValue, 1000}, {kSpecialPet, 1}}}},
      {"honor",
       "HONORSHOP_",
       {{{kHonour, 100}, {kPetMeat, 20}},
        {{kHonour, 200}, {kMiddleMeat, 10}},
        {{kHonour, 300}, {kIntensifyStone, 10}},
        {{kHonour, 500}, {kFireStone, 5}},
        {{kHonour, 800}, {kHighMeat, 10}},
        {{kHonour, 1500}, {kGodStone, 3}}}},
      {"family",
       "FAMILYSHOP_",
       {{{kFamilyPoints, 10}, {kPetMeat, 10}},
        {{kFamilyPoints, 20}, {kIntensifyStone, 5}},
        {{kFamilyPoints, 30}, {kFireSeed, 100}},
        {{kFamilyPoints, 50}, {kFireStone, 3}},
        {{kFamilyPoints, 80}, {kGodStone, 1}},
        {{kFamilyPoints, 120}, {kGuardianWing, 1}}}},
  };
  return kShops;
}

/// The family shop's purchases of the day.
struct FamilyShopState {
  static constexpr auto kKey = "familyShop";
  int bought = 0;
  VAXO_JSON_MEMBERS(FamilyShopState, bought)
};

// Raises a missing or zero level to 1, so that a member whose record holds no level yet can still
// buy the first goods once a day.
int memberLevel(const Role& role) { return std::max(role.features.read<Membership>().level, 1); }

/// Refuses a role outside a family.
void requireFamily(const Request& request) {
  const Role& role = request.role;
  // An fid alone does not count: the family's record must still be found on the role's server. The
  // test for an empty fid comes first and spares the lookup.
  const bool member = !role.fid.empty() && findFamily(request, role.sid, role.fid).has_value();
  require(member, "你还没有加入家族");
}

// Keys count from 1 and indexes from 0: index 0 of the vip shop gives "VIPSHOP_1", index 5
// "VIPSHOP_6". Listing and registration both build their keys here, so a listed key matches a
// registered exchange.
std::string exchangeOf(const CurrencyShop& shop, std::size_t index) {
  return shop.prefix + std::to_string(index + 1);
}

Json listGoods(Request& request) {
  const std::string& stype = request.form.text("stype");
  const auto shop = std::ranges::find(currencyShops(), stype, &CurrencyShop::stype);
  require(shop != currencyShops().end(), "没有这个商城");

  Json goods = Json::array();
  for (std::size_t i = 0; i < shop->goods.size(); ++i) {
    const ShopGoods& each = shop->goods[i];
    goods.push_back({{"key", exchangeOf(*shop, i)},
                     {"input", each.price},
                     {"output", each.goods},
                     {"require", {{"MINCOUNT", each.vip}}}});
  }
  // What the family shop offers a member, and how often, the family's record tells.
  if (stype == "family") requireFamily(request);
  return {{"goods", goods}};
}

/// The member level sets both how many of the goods are offered and how many buys a day.
void checkFamilyPurchase(Request& request, std::size_t index) {
  requireFamily(request);
  // The index counts from 0, so level 3 opens indexes 0 to 2. The cap of 6 equals the number of
  // family goods; a level above it adds only daily buys.
  require(static_cast<int>(index) < std::min(memberLevel(request.role), 6), "族员等级不足");
  require(familyShopBuysLeft(request.role) > 0, "你今日的家族商城购买次数不足");
  // The count rises before buy takes the payment, so a refusal in pay must undo this with the rest
  // of the request.
  ++request.role.today.of<FamilyShopState>().bought;
}

Json buy(Request& request, const CurrencyShop& shop, std::size_t index) {
  const ShopGoods& goods = shop.goods[index];
  Role& role = request.role;
  require(role.vip >= goods.vip, "VIP等级不足");
  require(goods.goods.qzid != item::kSpecialPet || role.hasMark(item::kEdenMark),
          "解封精灵废墟地图才可购买");
  // Wrapping stype in a string_view compares the text; a bare comparison of the two char pointers
  // would compare addresses.
  if (std::string_view(shop.stype) == "family") checkFamilyPurchase(request, index);
  pay(role, goods.price, request.tables);
  return grant(role, {goods.goods}, request);
}

}  // namespace

int familyShopBuysLeft(const Role& role) {
  // At member level 3 with one buy made, 2 are left. Should the count exceed the level, the result
  // is 0 and not negative.
  return std::max(memberLevel(role) - role.today.read<FamilyShopState>().bought, 0);
}

void addCurrencyShopRules(RuleBook& rules) {
  rules.add("/shoptypelist", listGoods);
  for (const CurrencyShop& shop : currencyShops()) {
    for (std::size_t i = 0; i < shop.goods.size(); ++i) {
      // The shop is captured by reference, which holds because it lives in the static list, and i
      // by value, since the loop variable is gone when the rule runs.
      rules.addExchange(exchangeOf(shop, i),
                        [&shop, i](Request& request) { return buy(request, shop, i); });
    }
  }
}

}  // namespace vaxo::server
