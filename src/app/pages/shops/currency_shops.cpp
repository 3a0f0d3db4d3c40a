/*
 * Describes four shops that trade in their own currencies, and words the texts shown around a
 * purchase. One fixed table holds what differs between them: currencyShopType finds a row by its
 * key, and held reads the player's balance in that row's currency. The goods come separately, out
 * of an answer, through readCurrencyShopGoods. Apart from the table, which is built once, the code
 * keeps no state.
 */
#include "app/pages/shops/currency_shops.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/model/player.h"

namespace vaxo {
namespace {

constexpr int kDiamonds = 90019;
constexpr int kLuckValue = 90025;
constexpr int kHonour = 90021;
constexpr int kFamilyPoints = 30210;
constexpr int kCells = 6;

const std::vector<CurrencyShopType>& shopTypes() {
  static const std::vector<CurrencyShopType> kTypes{
      {"vipshop", kDiamonds, "钻石", "VIP商城", "", "vip", "", std::nullopt},
      {"luckyshop", kLuckValue, "幸运值", "来吉幸运值", "ICON_LuckEnergy.png", "lucky",
       "你的来吉幸运值不足\n（参加来吉抽卡可快速积累足够的来吉币）\n是否前往补充",
       TabId::lucky_page},
      {"honorshop", kHonour, "声望值", "竞技场声望", "ICON_Player_Popularity.png", "honor",
       "你的竞技场声望值不足\n（参加竞技场PK，每日排名越高竞技场奖励声望越多）\n是否前往补充",
       TabId::pvp_page},
      {"familyshop", kFamilyPoints, "族员积分", "家族商城", "ICON_Family_Member_Score.png",
       "family", "你的族员积分不足，\n家族贡献可快速提升你的族员积分！\n是否前往贡献？",
       TabId::Family_Main_Page},
  };
  return kTypes;
}

// A missing number reads as 0, and the whole entry is kept beside the two values.
RewardEntry readAmount(const Json& entry) {
  return {entry["QZID"].toInt().value_or(0), entry["COUNT"].integer().value_or(0), entry};
}

}  // namespace

// Three currencies are fields of the player. One without a case, such as the family points, is
// looked up by its item id, so a new shop paid in such an item needs just a row in the table.
std::int64_t CurrencyShopType::held(const Player& player) const {
  switch (currency) {
    case kDiamonds:
      return player.dcoin;
    case kLuckValue:
      return player.lukval;
    case kHonour:
      return player.honor;
    default:
      return player.getProertyNumByQZID(currency);
  }
}

const CurrencyShopType* currencyShopType(const std::string& key) {
  // The result points into the static table, so it stays valid after the call and must not be
  // deleted.
  const auto found = std::ranges::find(shopTypes(), key, &CurrencyShopType::key);
  return found == shopTypes().end() ? nullptr : &*found;
}

std::vector<CurrencyShopGoods> readCurrencyShopGoods(const Json& answer) {
  return readList(answer["goods"], [](const Json& goods) {
    return CurrencyShopGoods{goods["key"].text().value_or(""), readAmount(goods["input"]),
                             readAmount(goods["output"]),
                             goods["require"]["MINCOUNT"].toInt().value_or(0)};
  });
}

int offeredGoods(const CurrencyShopType& shop,
                 const std::optional<routes::FamilyShopStanding>& family) {
  if (shop.key != "familyshop" || !family || !family->fid) return kCells;
  return std::min(kCells, family->memberlv);
}

std::string familyShopHelp(const routes::FamilyShopStanding& family) {
  return fmt::format(
      "家族的等级越高，能购买的物品就越丰富！\n（家族等级：{}，可购买种类：{}种）\n"
      "您的族员等级越高，能购买的次数就越多！\n（族员等级：{}，可购买次数：{}次）\n"
      "每天的家族贡献钻石是提升族员等级和家族等级的最快途径！！",
      family.familylv, std::min(kCells, family.familylv), family.memberlv, family.memberlv);
}

std::string purchaseQuestion(std::int64_t price, const std::string& priceName,
                             const std::string& goodsName, std::int64_t count) {
  return fmt::format("你确定花费 {} {} 来购买 {}x{} 吗?", price, priceName, goodsName, count);
}

}  // namespace vaxo
