/*
 * Turns the Christmas answer into a record with one place for each offer, filling gaps with
 * defaults so that the page can work with incomplete data.
 */
#include "app/pages/activities/christmas_info.h"

#include <fmt/core.h>

#include "app/config/item_ids.h"

namespace vaxo {
namespace {

ChristmasExchangeEntry readOffer(const Json& offer) {
  return {offer["QZID"].toInt().value_or(0), offer["COUNT"].integer().value_or(0),
          offer["NEED"].integer().value_or(0), offer["API"].text()};
}

}  // namespace

ChristmasInfoRecord readChristmasInfo(const Json& answer) {
  ChristmasInfoRecord info{
      .rewardqzid = answer["rewardqzid"].toInt().value_or(item::kChristmasDrawToken),
      .rewardcount = answer["rewardcount"].integer().value_or(0),
      .rewardapi = answer["rewardapi"].text(),
      .exchangeqzid = answer["exchangeqzid"].toInt().value_or(item::kChristmasDrawToken),
  };
  const Json& offers = answer["exchange"];
  // Kept apart from the offers themselves, so that data without any exchange can be told from data
  // that lacks one position.
  info.hasExchange = offers.isList() || offers.isObject();
  for (int position = 1; position <= kChristmasOffers; ++position) {
    // Position 3 is index 2 in a list but key "3" in a record. Anything that is not an object
    // leaves its place empty.
    const Json offer = offers.isList() ? offers.at(position - 1) : offers[std::to_string(position)];
    if (offer.isObject()) info.exchange[position - 1] = readOffer(offer);
  }
  return info;
}

std::string offerCount(std::int64_t count) {
  constexpr std::int64_t kLargeCount = 10000;
  // Integer division drops the rest: 50999 becomes "x50k", while 10000 is still written in full.
  return count > kLargeCount ? fmt::format("x{}k", count / 1000) : fmt::format("x{}", count);
}

}  // namespace vaxo
