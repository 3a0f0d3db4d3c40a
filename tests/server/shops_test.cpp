/*
 * Tests the daily shop and the exchange of diamonds and lucky coins for packs and pet draws. The
 * tests set funds, turns and pen size by patch or grant, send the request, and compare the role
 * before and after with what the answer or the offer promised. Prices are therefore checked as
 * differences, not as final sums. Pass and restart move the clock and renew the server to show how
 * long an offer lasts.
 */
#include <map>
#include <set>

#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

// In seconds, the unit that pass() takes.
constexpr std::int64_t kHour = 3600;

class ShopsTest : public ServerTest {
 protected:
  Json offer() { return ask(gamer, "/shopslist", {{"new", 1}}); }
  Json exchange(const std::string& id) { return ask(gamer, "/excinv", {{"excid", id}}); }

  // Stone coins and diamonds are fields of the role itself, while other goods are counted in its
  // bags. Each call asks the server anew, so a value from before a purchase must be kept in a
  // variable.
  std::int64_t held(int qzid) {
    if (qzid == item::kStoneCoins) return role(gamer)["scoin"];
    if (qzid == item::kDiamonds) return role(gamer)["dcoin"];
    return countOf(gamer, qzid);
  }
  void giveCoins(int count) { server->grant(gamer.name, item::kLuckyCoin, count); }

  // Members are initialised after the base class constructor, so the server already runs when this
  // sends its requests.
  Gamer gamer = newGamer("阿买");
};

TEST_F(ShopsTest, EveryGoodsCostsItsShownPriceAndSellsOnce) {
  const std::map<std::string, int> currencies{
      {"stone", item::kStoneCoins}, {"diamond", item::kDiamonds}, {"lucky", item::kLuckyCoin}};
  // Funds and refresh turns are ample, so that no purchase or reroll in the loop fails for lack of
  // them.
  patch(gamer, {{"level", 60}, {"scoin", 9'000'000}, {"dcoin", 90'000}, {"drsmark", 99}});
  giveCoins(900);

  std::set<std::string> paidWith;
  // Goods are random, so the shop is rerolled until each currency has been used. The limit of 40
  // rounds ends the loop if one never turns up, and the check after it then fails.
  for (int round = 0; round < 40 && paidWith.size() < currencies.size(); ++round) {
    const Json goods = ask(gamer, "/shopsrefresh")["goods"];
    ASSERT_EQ(goods.size(), 6);
    for (const auto& [id, entry] : goods.items()) {
      const int money = currencies.at(entry["MONEY"]);
      const std::int64_t funds = held(money);
      const std::int64_t owned = held(entry["QZID"]);
      EXPECT_EQ(ask(gamer, "/shopsbuy", {{"gid", id}}),
                Json::array({{{"QZID", entry["QZID"]}, {"COUNT", entry["COUNT"]}}}));
      EXPECT_EQ(funds - held(money), entry["TOTAL"]);
      EXPECT_EQ(held(entry["QZID"]) - owned, entry["COUNT"]);
      EXPECT_EQ(offer()[id]["InValid"], true);
      // The second purchase must fail although there is money left for it.
      expectRefused(gamer, {{"/shopsbuy", {{"gid", id}}, "该商品已经售罄"}});
      paidWith.insert(entry["MONEY"].get<std::string>());
    }
  }
  EXPECT_EQ(paidWith.size(), currencies.size());
}

TEST_F(ShopsTest, TheOfferLastsUntilSixInTheMorningAndStaysOnSaleUntilListedAgain) {
  patch(gamer, {{"scoin", 1'000'000}, {"dcoin", 1000}});
  const Json first = offer();
  // The clock starts at 12:00, so 18 hours less one second is 05:59:59 the next day. The restart
  // shows that the offer comes from the database and not from memory.
  pass(18 * kHour - 1);
  restart();
  EXPECT_EQ(offer(), first);

  pass(1);
  // It is now 06:00, yet the old goods can be bought because no new list has been asked for. The
  // offer() call after this replaces them.
  ask(gamer, "/shopsbuy", {{"gid", first.begin().key()}});
  const Json second = offer();
  EXPECT_EQ(second.size(), 6);
  for (const auto& [id, entry] : first.items()) {
    expectRefused(gamer, {{"/shopsbuy", {{"gid", id}}, "该商品已经下架"}});
  }
}

TEST_F(ShopsTest, ARerollTakesThirtyDiamondsAndOneOfTheDaysTurns) {
  // Exactly one reroll can be paid: 30 diamonds become 0 and two turns become one.
  patch(gamer, {{"scoin", 0}, {"dcoin", 30}, {"drsmark", 2}});
  const Json answer = ask(gamer, "/shopsrefresh");
  EXPECT_EQ(answer["cast"], 30);
  EXPECT_EQ(answer["goods"], offer());
  EXPECT_EQ(role(gamer)["drsmark"], 1);
  EXPECT_EQ(countOf(gamer, item::kTaskRefreshShop), 1);

  // A turn is left here, so the first refusal is about diamonds alone. The next case names real
  // goods that the emptied purse can't pay for, the last one goods that don't exist.
  expectRefused(gamer, {{"/shopsrefresh", {}, "钻石不足"},
                        {"/shopsbuy", {{"gid", answer["goods"].begin().key()}}, ""},
                        {"/shopsbuy", {{"gid", "x"}}, ""}});
  // Now the diamonds suffice and the turns are what is missing.
  patch(gamer, {{"dcoin", 30}, {"drsmark", 0}});
  expectRefused(gamer, {{"/shopsrefresh", {}, "今日的商城刷新次数已用完"}});
}

TEST_F(ShopsTest, CoinPacksAndDrawsCostWhatTheClientShows) {
  // One pack of ten coins at 500 and two of a hundred at 4800 use up the 10,100 diamonds exactly
  // and bring 210 coins.
  patch(gamer, {{"dcoin", 500 + 2 * 4800}, {"petslots", 99}, {"viplucky", 3}});
  const std::int64_t atFirst = held(item::kLuckyCoin);
  for (const auto* pack : {"LUCKY_COIN_10", "LUCKY_COIN_100", "LUCKY_COIN_100"}) exchange(pack);
  EXPECT_EQ(held(item::kDiamonds), 0);
  EXPECT_EQ(held(item::kLuckyCoin) - atFirst, 210);

  // Each row holds the exchange id, its price in lucky coins and the number of cards. Together
  // they cost 192 of the 210 coins bought, which leaves too few for the ten-card draw at 100
  // below. The three VIP rows use up the three VIP draws.
  const std::tuple<const char*, int, std::size_t> draws[]{
      {"LUCKY_LOW", 1, 1},   {"LUCKY_LOW_10", 10, 10},   {"LUCKY_LOW_VIP", 1, 2},
      {"LUCKY_MID", 5, 1},   {"LUCKY_MID_10", 50, 10},   {"LUCKY_MID_VIP", 5, 2},
      {"LUCKY_HIGH", 10, 1}, {"LUCKY_HIGH_10", 100, 10}, {"LUCKY_HIGH_VIP", 10, 2}};
  for (const auto& [id, price, cards] : draws) {
    SCOPED_TRACE(id);
    const Json before = role(gamer);
    const std::int64_t coins = held(item::kLuckyCoin);
    const Json answer = exchange(id);
    const Json after = role(gamer);
    // The answer has one entry for each card and a last one whose COUNT is the rise of the role's
    // lukval.
    ASSERT_EQ(answer.size(), cards + 1);
    EXPECT_EQ(coins - held(item::kLuckyCoin), price);
    EXPECT_EQ(after["pets"].size() - before["pets"].size(), cards);
    EXPECT_EQ(after["lukval"].get<int>() - before["lukval"].get<int>(), answer.back()["COUNT"]);
  }
  expectRefused(gamer, {{"/excinv", {{"excid", "LUCKY_COIN_10"}}, "钻石不足"},
                        {"/excinv", {{"excid", "LUCKY_HIGH_10"}}, "来吉币不足"},
                        {"/excinv", {{"excid", "LUCKY_LOW_VIP"}}, "今日VIP抽卡机会已用完"}});
}

TEST_F(ShopsTest, OnlyTheFirstDrawEverGoesIntoAFullPenButOnePlaceTakesTenCards) {
  giveCoins(30);
  // As many places as pets makes the pen full. The first draw still succeeds, and the second is
  // refused.
  patch(gamer, {{"petslots", role(gamer)["pets"].size()}});
  exchange("LUCKY_LOW");
  expectRefused(gamer, {{"/excinv", {{"excid", "LUCKY_LOW"}}, "兽栏已满,请先清理兽栏"}});

  const std::size_t pets = role(gamer)["pets"].size();
  // With a single free place, ten cards go in and the pen ends nine above its limit.
  patch(gamer, {{"petslots", pets + 1}});
  exchange("LUCKY_LOW_10");
  EXPECT_EQ(role(gamer)["pets"].size(), pets + 10);
}

TEST_F(ShopsTest, DearerCardsHoldRarerPets) {
  const Json kinds = readJsonFile(programFolder() / "res/db/PET.json");
  // The three grades take five draws of ten each, at 10, 50 and 100 coins a draw: 800 in all.
  giveCoins(1000);
  patch(gamer, {{"petslots", 999}});
  const auto starsOfFifty = [&](const std::string& grade) {
    int stars = 0;
    for (int draw = 0; draw < 5; ++draw) {
      Json cards = exchange(grade + "_10");
      // The last entry is no card and has no row in the pet table.
      cards.erase(cards.size() - 1);
      for (const Json& card : cards) stars += kinds.at(card["QZID"].dump())["PETSTAR"].get<int>();
    }
    return stars;
  };
  // Drawn once and kept, so that both other grades are measured against the same fifty cards.
  const int middle = starsOfFifty("LUCKY_MID");
  EXPECT_LT(starsOfFifty("LUCKY_LOW"), middle);
  EXPECT_GT(starsOfFifty("LUCKY_HIGH"), middle);
}

}  // namespace
}  // namespace vaxo::server
