// The errands of the pages that came after the first ones: gifts, draws, shops, the family and a
// new life.

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/config/item_ids.h"
#include "driver/roads.h"
#include "faults/errand.h"

namespace vaxo {
namespace {

constexpr int kGoldEgg = 30208;
constexpr int kRubyPiece = 30314;
constexpr int kPiecesForAPet = 50;
constexpr double kWheelTurn = 8;

bool opens(ProxiedGame& game, const Selector& page) {
  game.passUntil([&] { return !game.inSession() || game.driver.has(page); }, kAnswerArrival);
  return game.driver.has(page);
}

/// Taps the text's line, wherever it is drawn.
void tapLine(ProxiedGame& game, std::string_view text) {
  const auto screen = readScreen();
  const auto line = std::ranges::find_if(
      screen, [&](const ScreenNode& node) { return node.text && node.text->starts_with(text); });
  if (line == screen.end()) throw DriverError(fmt::format("no line reads {}", text));
  game.driver.tapAt(line->rect.center());
  game.pass(0.25);
}

bool turnTheWheel(ProxiedGame& game, int) {
  // Every attempt has a free draw, so that it needs no ticket.
  if (!patchAndFetch(game, R"({"lukrou": 0})")) return false;
  tap(game, kHubTab);
  tap(game, "Btn_TimeGift");
  tap(game, "Btn_Activity_Gift");
  outwait(game, "收获");
  bool drawn = false;
  if (tapBenefitRow(game, "幸运大转盘") && opens(game, byText("银蛋抽1次"))) {
    tap(game, "Btn_Draw_1");
    drawn = sees(game, "收获", kWheelTurn);
  }
  tapIfShown(game, Selector("Btn_Back").in("luckygift_page"));
  tapIfShown(game, Selector("Btn_Back").in("activity_page"));
  return drawn;
}

bool wonAnEgg(const Json& before, const Json& after) {
  return countOf(after, kGoldEgg) - countOf(before, kGoldEgg) == 1;
}

bool claimOnTheVipPage(ProxiedGame& game, int) {
  // The activity page's errand has taken the day's reward.
  if (!patchAndFetch(game, R"({"vipreward": 1})")) return false;
  tap(game, kHubTab);
  outwait(game, "获得 钻石");
  tap(game, "Btn_VIP");
  bool claimed = false;
  if (opens(game, "vip_page")) {
    tap(game, "Btn_Get");
    claimed = sees(game, "获得 钻石 x120", kAnswerArrival);
  }
  tapIfShown(game, Selector("Btn_Back").in("vip_page"));
  return claimed;
}

/// The daily reward of the veteran's VIP 8 holds 120 diamonds.
bool gainedTheDailyDiamonds(const Json& before, const Json& after) {
  return growth(before, after, "dcoin") == 120;
}

/// A purchase of the first goods of a shop that sells for something other than stone coins.
struct CurrencyShop {
  const char* name;
  /// The hub's button that leads to it, and its button there.
  const char* menu;
  const char* button;
  /// The field or the item that pays, and the price of the first goods.
  const char* field;
  int item;
  int price;
  /// What gives back a purchase that the first try may have spent, where there are few a day.
  const char* rearm = nullptr;
  bool family = false;
};

const CurrencyShop kShops[] = {
    {"vip-shop", "Btn_Shoping", "Btn_VipShop", "dcoin", 0, 200},
    {"honour-shop", "Btn_PVP", "Btn_Popularity_Store", "honor", 0, 100},
    {"luck-shop", "Btn_LuckCard", "Btn_LuckyShop", "lukval", 0, 50},
    {"family-shop", "Btn_Guild", "Btn_FamilyShop", nullptr, item::kFamilyPoints, 10,
     R"({"today": {"familyShop": {"bought": 0}}})", true},
};

bool buyInAShop(ProxiedGame& game, const CurrencyShop& shop, int tries) {
  // The shop fetches what is left of the day's purchases when it opens.
  if (tries > 0 && shop.rearm) game.server.patchRole(kVeteran, shop.rearm);
  if (shop.family) {
    if (!openFamilyTab(game)) return false;
  } else {
    tap(game, kHubTab);
    tap(game, shop.menu);
  }
  // The tab's own requests come first: the shop sends nothing while one is under way.
  game.pass(1);
  outwait(game, "你获得了");
  tap(game, shop.button);
  bool bought = false;
  if (opens(game, "Panel_Goods_1")) {
    tap(game, "Btn_Buy_1");
    tap(game, kConfirm);
    bought = sees(game, "你获得了", kAnswerArrival);
  }
  tapIfShown(game, Selector("Btn_Back").in("popularity_lucky_page"));
  return bought;
}

bool paidOnce(const CurrencyShop& shop, const Json& before, const Json& after) {
  const std::int64_t paid = shop.field ? -growth(before, after, shop.field)
                                       : countOf(before, shop.item) - countOf(after, shop.item);
  return paid == shop.price;
}

bool takeTheTimedGift(ProxiedGame& game, int) {
  // Due whatever the hour, and first in the list once the day's diamonds are taken.
  if (!patchAndFetch(game, R"({"timegift": 0, "daygift": 0, "weekgift": 0, "7daycount": 7})"))
    return false;
  tap(game, kHubTab);
  outwait(game, "领取成功");
  tap(game, "Btn_Gift");
  bool taken = false;
  if (opens(game, "gift_page") && tapBenefitRow(game, "好康福利送不停") &&
      opens(game, byText("可领取好康福利"))) {
    tap(game, "Btn_Get");
    taken = sees(game, "领取成功", kAnswerArrival);
  }
  tapIfShown(game, Selector("Btn_Back").in("dailytimegift_page"));
  tapIfShown(game, Selector("Btn_Back").in("gift_page"));
  return taken;
}

bool gainedAFastFight(const Json& before, const Json& after) {
  return growth(before, after, "fastfight") == 1;
}

bool tradePiecesForAPet(ProxiedGame& game, int) {
  game.server.grant(kVeteran, kRubyPiece, kPiecesForAPet);
  if (!patchAndFetch(game, "{}")) return false;
  tap(game, kHubTab);
  outwait(game, "你获得了");
  // The singles' day's page leads to the exchange of pet pieces.
  tap(game, "Btn_Activity");
  bool traded = false;
  if (opens(game, "activityintro_page")) {
    tapLine(game, "挑战BOSS赢狼人");
    tap(game, "Btn_Go");
    tapIfShown(game, "Btn_Exchange");
    if (opens(game, "petpiece_exchange_page")) {
      tap(game, Selector("Btn_Exchange").in("petpiece_exchange_page"));
      tap(game, kConfirm);
      traded = sees(game, "你获得了", kAnswerArrival);
    }
  }
  tapIfShown(game, Selector("Btn_Back").in("petpiece_exchange_page"));
  tapIfShown(game, Selector("Btn_Back").in("activity_singles_page"));
  tapIfShown(game, Selector("Btn_Back").in("activityintro_page"));
  return traded;
}

/// The pieces were given for the attempt, and so are as many as before.
bool gotOnePetForPieces(const Json& before, const Json& after) {
  return after["pets"].members().size() == before["pets"].members().size() + 1 &&
         countOf(after, kRubyPiece) == countOf(before, kRubyPiece);
}

/// By the family's members and rankings to the daily donation.
bool donateToTheFamily(ProxiedGame& game, int) {
  outwait(game, "恭喜你成功向家族贡献");
  if (!openFamilyTab(game)) return false;
  tap(game, "Btn_Members");
  opens(game, "Member_Name");
  tapIfShown(game, Selector("Btn_Back").in("family_mine_page"));
  tap(game, "Btn_FamilyRank");
  opens(game, "Family_Rank");
  tapIfShown(game, Selector("Btn_Back").in("ranklist_page"));
  tap(game, "Btn_Guard");
  tap(game, "Btn_Donate");
  tap(game, Selector("Btn_Confirm").in("msg_box"));
  const bool donated = sees(game, "恭喜你成功向家族贡献 100 钻石!", kAnswerArrival);
  tapIfShown(game, Selector("Btn_Back").in("family_guard_panel"));
  return donated;
}

bool donatedOnce(const Json& before, const Json& after) {
  return growth(before, after, "dcoin") == -100 &&
         countOf(after, item::kFamilyPoints) - countOf(before, item::kFamilyPoints) == 100;
}

/// The names of the family's other members, from its members page.
std::vector<std::string> familyMates(ProxiedGame& game) {
  std::vector<std::string> names;
  if (openFamilyTab(game)) {
    tap(game, "Btn_Members");
    opens(game, "Member_Name");
    for (const ScreenNode& name : game.driver.findAll("Member_Name")) {
      if (name.text && *name.text != kVeteran) names.push_back(*name.text);
    }
  }
  tapIfShown(game, Selector("Btn_Back").in("family_mine_page"));
  return names;
}

/// A friend request from a member of the family, accepted in the mailbox and so found among the
/// friends.
bool befriendAFamilyMate(ProxiedGame& game, int tries) {
  // One that the first try may have made a friend already is not asked again.
  const std::vector<std::string> mates = familyMates(game);
  if (mates.size() <= static_cast<std::size_t>(tries)) return false;
  const std::string& mate = mates[static_cast<std::size_t>(tries)];
  game.server.postMail(kVeteran, "friend", mate);

  tap(game, kHubTab);
  tap(game, "Btn_Mail");
  tap(game, "Btn_Social");
  const Selector accept = Selector("Btn_Avenge").in("Mes_01");
  if (opens(game, accept)) tap(game, accept);
  tapIfShown(game, Selector("Btn_Back").in("mailbox_page"));
  tapIfShown(game, "Image_24");
  tap(game, "Btn_Person");
  const bool befriended = opens(game, "friendship_page") && sees(game, mate, kAnswerArrival);
  tapIfShown(game, Selector("Btn_Back").in("friendship_page"));
  tapIfShown(game, Selector("Btn_Back").in("dialogue_with_world"));
  return befriended;
}

bool madeOneFriend(const Json& before, const Json& after) {
  const auto friends = [](const Json& role) {
    return role["features"]["friends"]["ids"].items().size();
  };
  return friends(after) == friends(before) + 1;
}

constexpr auto kTakingFamily = "8";

/// Leaves the family on the quiet, and joins one that a computer runs, which takes the role in at
/// once.
bool joinAnotherFamily(ProxiedGame& game, int) {
  if (!patchAndFetch(game, R"({"fid": ""})")) return false;
  // The family's record is fetched anew once it is old.
  game.pass(11);
  tap(game, kHubTab);
  outwait(game, "申请消息已发出");
  tap(game, "Btn_Guild");
  bool applied = false;
  if (opens(game, "Btn_Join")) {
    tap(game, "Btn_Join");
    if (opens(game, "Family_Rank")) {
      tap(game, "Btn_NextPage");
      tap(game, byText(kTakingFamily).in("family_join_page"));
      tap(game, Selector("Btn_Join").in("family_join_page"));
      tap(game, kConfirm);
      applied = sees(game, "申请消息已发出,请等待家族回复吧", kAnswerArrival);
    }
  }
  tapIfShown(game, Selector("Btn_Back").in("family_join_page"));
  return applied;
}

bool joinedTheFamily(const Json&, const Json& after) {
  return after["fid"].text() == kTakingFamily;
}

bool beReborn(ProxiedGame& game, int) {
  // The spirit king of each life beaten, and the level that a new life asks for. Unknown to the
  // client, they would send it to meet the king.
  if (!patchAndFetch(game, R"({"level": 140, "reinmark1": 1, "reinmark2": 1, "reinmark3": 1})")) {
    return false;
  }
  tap(game, kHubTab);
  outwait(game, "转生成功!");
  tap(game, "Btn_Transmigration");
  tap(game, "Btn_Start");
  tap(game, kConfirm);
  return sees(game, "转生成功!", kAnswerArrival);
}

bool bornOnceMore(const Json& before, const Json& after) {
  return growth(before, after, "reincarnation") == 1;
}

}  // namespace

std::vector<Errand> pageErrands() {
  std::vector<Errand> all{{"wheel", turnTheWheel, wonAnEgg},
                          {"vip-page", claimOnTheVipPage, gainedTheDailyDiamonds},
                          {"timed-gift", takeTheTimedGift, gainedAFastFight},
                          {"pet-pieces", tradePiecesForAPet, gotOnePetForPieces},
                          {"donation", donateToTheFamily, donatedOnce},
                          {"friend", befriendAFamilyMate, madeOneFriend}};
  for (const CurrencyShop& shop : kShops) {
    all.push_back(
        {shop.name, [&shop](ProxiedGame& game, int tries) { return buyInAShop(game, shop, tries); },
         [&shop](const Json& before, const Json& after) { return paidOnce(shop, before, after); }});
  }
  return all;
}

std::vector<Errand> lastErrands() {
  return {{"family-join", joinAnotherFamily, joinedTheFamily}, {"rebirth", beReborn, bornOnceMore}};
}

}  // namespace vaxo
