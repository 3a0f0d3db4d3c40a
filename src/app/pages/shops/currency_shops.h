#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"
#include "app/routes.h"
#include "app/ui/tab_page.h"

/// The four shops that sell for a currency other than stone coins, and what they sell.
namespace vaxo {

class Player;

struct CurrencyShopType {
  /// The key that the help texts and the callers use, such as "vipshop".
  std::string key;
  int currency = 0;
  std::string name;
  std::string title;
  /// Empty for the VIP shop, which shows the player's VIP badge.
  std::string icon;
  std::string stype;
  /// What the player is offered when the currency runs short, and where that leads.
  std::string shortage;
  std::optional<TabId> shortageTab;

  bool isVipShop() const { return key == "vipshop"; }
  std::int64_t held(const Player& player) const;
};

/// Null for a key that names no shop.
const CurrencyShopType* currencyShopType(const std::string& key);

struct CurrencyShopGoods {
  ExchangeId key;
  RewardEntry input;
  RewardEntry output;
  /// The VIP level that the goods need; 0 for none.
  int minVip = 0;
};

std::vector<CurrencyShopGoods> readCurrencyShopGoods(const Json& answer);

/// How many goods the shop offers: in a member's family shop, no more than the member level.
int offeredGoods(const CurrencyShopType& shop,
                 const std::optional<routes::FamilyShopStanding>& family);

std::string familyShopHelp(const routes::FamilyShopStanding& family);

/// What the player is asked before buying; `priceName` names the item that the price is paid in.
std::string purchaseQuestion(std::int64_t price, const std::string& priceName,
                             const std::string& goodsName, std::int64_t count);

}  // namespace vaxo
