/*
 * Reads the shop's daily offers and picks what the page shows and charges for. Item names and
 * pictures come from the item table, and an entry missing there is passed over for display. A
 * purchase is stricter: it uses the first price and the first goods or nothing.
 */
#include "app/pages/activities/revel_offers.h"

#include <fmt/core.h>

#include "app/model/qz_manager.h"

namespace vaxo {
namespace {

std::optional<ShownGoods> shown(const RewardEntry& entry, const QZManager& qz) {
  const ItemTemplate* info = qz.getInfoByQZ(entry.QZID);
  if (!info) return std::nullopt;
  // Currencies and other untyped things have their pictures with the interface's.
  const std::string icon =
      info->TYPE == ItemType::Untyped ? "UI_RE/" + info->ICONIMAGE : qz.getImageByQZ(entry.QZID);
  return ShownGoods{entry, info->NAME, icon};
}

}  // namespace

std::vector<RevelOffer> readRevelOffers(const Json& answer) {
  return readList(answer, [](const Json& offer) {
    // An offer without a time gets 0 and so counts as over.
    return RevelOffer{offer["TIME"].integer().value_or(0), readRewards(offer["INPUT"]),
                      readRewards(offer["OUTPUT"])};
  });
}

std::optional<std::size_t> todaysOffer(const std::vector<RevelOffer>& offers, std::int64_t now) {
  for (std::size_t day = 0; day < offers.size(); ++day) {
    // `TIME` is in milliseconds and `now` in seconds.
    if (offers[day].TIME / 1000 > now) return day;
  }
  return std::nullopt;
}

std::optional<ShownGoods> todaysGoods(const RevelOffer& offer, const QZManager& qz) {
  for (const RewardEntry& entry : offer.OUTPUT) {
    if (auto goods = shown(entry, qz)) return goods;
  }
  return std::nullopt;
}

std::optional<ShownGoods> dayCellGoods(const RevelOffer& offer, const QZManager& qz) {
  std::optional<ShownGoods> last;
  for (const RewardEntry& entry : offer.OUTPUT) {
    // An unknown entry leaves the previous find in place, so this is the last known one, not
    // simply the last.
    if (auto goods = shown(entry, qz)) last = std::move(goods);
  }
  return last;
}

std::string revelCount(std::int64_t count) {
  constexpr std::int64_t kTenThousand = 10000;
  if (count <= kTenThousand) return std::to_string(count);
  // The g format drops trailing zeros: 20000 becomes "2w" and 123456 "12.3456w", while 10000
  // itself stays in full.
  return fmt::format("{:.14g}w", static_cast<double>(count) / kTenThousand);
}

std::optional<RevelPurchase> revelPurchase(const RevelOffer& offer, const QZManager& qz) {
  if (offer.INPUT.empty() || offer.OUTPUT.empty()) return std::nullopt;
  const RewardEntry& price = offer.INPUT.front();
  const RewardEntry& goods = offer.OUTPUT.front();
  const ItemTemplate* currency = qz.getInfoByQZ(price.QZID);
  const ItemTemplate* item = qz.getInfoByQZ(goods.QZID);
  // The question names both things, so an empty name stops the purchase too.
  if (!currency || !item || currency->NAME.empty() || item->NAME.empty()) return std::nullopt;
  return RevelPurchase{goods.QZID, item->NAME, goods.COUNT, currency->NAME, price.COUNT};
}

}  // namespace vaxo
