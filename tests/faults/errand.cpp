#include "faults/errand.h"

#include <algorithm>

#include "driver/roads.h"

namespace vaxo {
namespace {

constexpr int kHuntButton = 65437;
constexpr double kLongestFight = 180;
constexpr double kHuntIntro = 8;
constexpr double kAnswerArrival = 1;

const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

void tap(ProxiedGame& game, const Selector& target) {
  game.driver.tap(target);
  game.pass(0.25);
}

void tapNth(ProxiedGame& game, const Selector& target, std::size_t index) {
  const auto matches = game.driver.findAll(target);
  if (index >= matches.size()) throw DriverError("too few of " + target.describe());
  game.driver.tapAt(matches[index].rect.center());
  game.pass(0.25);
}

/// Gives up early when the session is lost.
bool sees(ProxiedGame& game, std::string_view text, double seconds) {
  game.passUntil([&] { return !game.inSession() || game.driver.shows(text); }, seconds);
  return game.driver.shows(text);
}

/// Lets the notices of an earlier errand fade, so that they aren't taken for this one's.
void outwait(ProxiedGame& game, std::string_view text) {
  game.passUntil([&] { return !game.driver.shows(text); }, kHuntIntro);
}

bool watchAFight(ProxiedGame& game, int) {
  tap(game, kBattleTab);
  return sees(game, "战斗胜利", kLongestFight);
}

bool earnedCoins(const Json& before, const Json& after) {
  return after["scoin"].integer() > before["scoin"].integer();
}

bool hunt(ProxiedGame& game, int tries) {
  tap(game, kBattleTab);
  // A hunt whose answer was lost has started the cool-down all the same.
  if (tries > 0) game.server.patchRole(kVeteran, R"({"lasthunt": 0})");
  if (!sees(game, "开始捕猎吧", kLongestFight)) return false;
  tap(game, kHuntButton);
  game.passUntil([&] { return game.driver.has("Hunting_Report"); }, kHuntIntro);
  return game.driver.shows("成功捕猎归来");
}

bool hunted(const Json& before, const Json& after) {
  return after["lasthunt"].integer() > before["lasthunt"].integer();
}

bool sellAPiece(ProxiedGame& game, int tries) {
  tap(game, kBagTab);
  // The piece of a sale whose answer was lost is still shown, but can't be sold twice.
  tapNth(game, "equipment_bag_item", tries);
  tap(game, "sell_equip");
  outwait(game, "你获得了");
  tap(game, kConfirm);
  return sees(game, "你获得了", kAnswerArrival);
}

bool lostAPiece(const Json& before, const Json& after) {
  return std::ranges::any_of(before["equips"].members(), [&](const auto& piece) {
    return !after["equips"][piece.first].present();
  });
}

bool buyGoods(ProxiedGame& game, int tries) {
  tap(game, kHubTab);
  tap(game, "Btn_Shoping");
  outwait(game, "你获得了");
  // Goods whose purchase was never confirmed are still shown, but are sold out.
  tapNth(game, "Btn_Buy", tries);
  tap(game, kConfirm);
  return sees(game, "你获得了", kAnswerArrival);
}

bool boughtGoods(const Json& before, const Json& after) {
  const auto sold = [](const Json& role) {
    return std::ranges::count_if(role["features"]["shop"]["goods"].items(),
                                 [](const Json& goods) { return goods["sold"].flag(); });
  };
  return sold(after) > sold(before);
}

bool claimAGift(ProxiedGame& game, int tries) {
  // A claim whose answer was lost has granted its gift, and can't be made twice.
  if (tries > 0) {
    game.server.postMail(kVeteran, "gift", "", R"({"out": [{"QZID": 90019, "COUNT": 100}]})");
  }
  tap(game, kHubTab);
  tap(game, "Btn_Mail");
  tap(game, "Btn_Notice");
  const Selector claim = Selector("Btn_Delete").in("Mes_01");
  game.passUntil([&] { return game.driver.has(claim); }, kAnswerArrival);
  outwait(game, "你获得");
  tap(game, claim);
  const bool claimed = sees(game, "你获得 钻石 X 100", kAnswerArrival);
  tap(game, Selector("Btn_Back").in("mailbox_page"));
  return claimed;
}

bool gainedDiamonds(const Json& before, const Json& after) {
  return after["dcoin"].integer() > before["dcoin"].integer();
}

}  // namespace

std::vector<Errand> errands() {
  return {{"fight", watchAFight, earnedCoins},
          {"hunt", hunt, hunted},
          {"sale", sellAPiece, lostAPiece},
          {"purchase", buyGoods, boughtGoods},
          {"claim", claimAGift, gainedDiamonds}};
}

void closeDialogs(ProxiedGame& game) {
  constexpr int kMostDialogs = 5;
  for (int closed = 0; closed < kMostDialogs; ++closed) {
    if (!game.tapTopmost({kConfirm, Selector("Btn_Confirm").in("msg_box_fight"), "close_page",
                          Selector("Btn_Back").in("hunting_page"),
                          Selector("Btn_Back").in("giftintro_page"),
                          Selector("Btn_Back").in("mailbox_page")})) {
      return;
    }
    game.pass(0.25);
  }
}

}  // namespace vaxo
