/*
 * Plays errands in the running game and tells from the role's data whether they took effect. An
 * errand function taps its way to an action and returns whether the answer was seen; its partner
 * compares the role before and after, so an action whose answer was lost can still be recognised
 * as made. The tries argument is 0 at first, and on later tries several errands choose another
 * target or restore what the lost one used up. errands() joins these with two other lists in a
 * fixed order, and closeDialogs clears pages that an errand left open.
 */
#include "faults/errand.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "app/config/item_ids.h"
#include "driver/roads.h"

namespace vaxo {
namespace {

constexpr int kHuntButton = 65437;
constexpr double kLongestFight = 180;
constexpr double kHuntIntro = 8;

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
  // The wait ends with the report or after kHuntIntro, and its result isn't used: if no report
  // came, the text is missing below and the hunt counts as unanswered.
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
  // An earlier notice with the same words has to be gone before the sale is confirmed, or sees
  // would take it for this sale's answer. The other errands call outwait for the same reason.
  outwait(game, "你获得了");
  tap(game, kConfirm);
  return sees(game, "你获得了", kAnswerArrival);
}

// Looks for a key of the old pieces that is missing from the new ones, so pieces gained in the
// meantime don't hide the sale, as they would if the numbers of pieces were compared.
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
  // The counts are compared, so it doesn't matter which goods were bought: one sold before and two
  // after is a purchase.
  return sold(after) > sold(before);
}

bool intensifyAPiece(ProxiedGame& game, int) {
  tap(game, kEquipmentTab);
  tap(game, "position2");
  tap(game, "equip_strengthen");
  tap(game, "Btn_LuckPet");
  tapNth(game, "pet_bag_item", 0);
  outwait(game, "强化成功");
  outwait(game, "强化失败");
  tap(game, "Btn_Intensify");
  tap(game, kConfirm);
  // Both outcomes cost the stones, and either is an answer.
  game.passUntil(
      [&] {
        // Once the session has ended no answer can come, so there is no use in waiting out the
        // time.
        return !game.inSession() || game.driver.shows("强化成功") || game.driver.shows("强化失败");
      },
      kAnswerArrival);
  // The wait may also have ended by time or with the session, so the texts are looked at again.
  // This comes before the page is closed, so closing it can't affect the result.
  const bool answered = game.driver.shows("强化成功") || game.driver.shows("强化失败");
  tapIfShown(game, Selector("Btn_Back").in("equip_intensify_page"));
  return answered;
}

// The stones are compared and not the piece, since a failed attempt is an effect too.
bool spentStones(const Json& before, const Json& after) {
  return countOf(after, item::kIntensifyStone) < countOf(before, item::kIntensifyStone);
}

bool refreshTheForge(ProxiedGame& game, int) {
  tap(game, kHubTab);
  tap(game, "Btn_Smelting");
  tap(game, "Btn_Forge");
  outwait(game, "恭喜你刷新成功");
  tap(game, "Btn_StoneRefresh");
  tap(game, kConfirm);
  const bool refreshed = sees(game, "恭喜你刷新成功", kAnswerArrival);
  // The forge was opened from the smelting page, so the pages are closed in the reverse order.
  // Either may be gone by now, hence tapIfShown.
  tapIfShown(game, Selector("Btn_Back").in("fore_page"));
  tapIfShown(game, Selector("Btn_Back").in("smelt_page"));
  return refreshed;
}

// With the luck already full, the first comparison is false even after a real refresh, and the
// offer's changed text decides.
bool rolledAnOffer(const Json& before, const Json& after) {
  // A refresh adds luck until it is full, and always rolls the offer anew.
  return after["gequipluk"].integer() > before["gequipluk"].integer() ||
         after["features"]["forge"].dump() != before["features"]["forge"].dump();
}

bool claimVipDaily(ProxiedGame& game, int tries) {
  // A claim whose answer was lost has been made, and is refused for the rest of the day.
  if (tries > 0 && !patchAndFetch(game, R"({"vipreward": 1})")) return false;
  tap(game, kHubTab);
  tap(game, "Btn_TimeGift");
  tap(game, "Btn_Recharge_Gift");
  // This waits out a notice of any gain, while the check below asks for the exact reward, so
  // another gain can't pass for this one.
  outwait(game, "你获得了");
  // If the row can't be tapped, the second half isn't run and no time is spent on an answer that
  // can't come.
  const bool claimed =
      tapBenefitRow(game, "VIP每日奖励") && sees(game, "你获得了 钻石 x120", kAnswerArrival);
  tapIfShown(game, Selector("Btn_Back").in("activity_page"));
  return claimed;
}

bool claimTheDailyLogin(ProxiedGame& game, int tries) {
  // A claim whose answer was lost has been made, and is refused for the rest of the day.
  if (tries > 0 && !patchAndFetch(game, R"({"daygift": 1})")) return false;
  tap(game, kHubTab);
  tap(game, "Btn_Gift");
  outwait(game, "你获得了");
  // The first row of the welfare tab.
  const bool claimed =
      tapBenefitRow(game, "每日登陆福利") && sees(game, "你获得了 钻石 x20", kAnswerArrival);
  tapIfShown(game, Selector("Btn_Back").in("gift_page"));
  return claimed;
}

bool raiseASkill(ProxiedGame& game, int) {
  constexpr int kSkillTab = 1360;
  tap(game, kSkillTab);
  tap(game, Selector("Btn_Skill_Icon").in("Cell_1"));
  outwait(game, "技能成功升到");
  tap(game, "Btn_LevelUp");
  tap(game, kConfirm);
  const bool raised = sees(game, "技能成功升到", kAnswerArrival);
  tapIfShown(game, Selector("Btn_Back").in("pet_ability_info_page"));
  return raised;
}

// Compares the skills as text, so it needn't know which skill the first cell holds.
bool raisedASkill(const Json& before, const Json& after) {
  return after["skills"].dump() != before["skills"].dump();
}

bool resetTheElement(ProxiedGame& game, int tries) {
  tap(game, kEquipmentTab);
  tap(game, "resetPlayerInfo");
  outwait(game, "你已经切换为");
  // A reset whose answer was lost has been made, and hides the element that it chose.
  tap(game, tries == 0 ? "Btn_npoo" : "Btn_npow");
  tap(game, kConfirm);
  const bool reset = sees(game, "你已经切换为", kAnswerArrival);
  tapIfShown(game, Selector("Btn_Back").in("reset_page"));
  return reset;
}

// A switch lowers one element's number or raises another's, so a difference in any of the four is
// enough, whichever button the try used.
bool changedElements(const Json& before, const Json& after) {
  return std::ranges::any_of(std::array{"npoe", "npoo", "npof", "npow"}, [&](const char* element) {
    return after[element].integer() != before[element].integer();
  });
}

bool goToAWelfareMap(ProxiedGame& game, int tries) {
  // Without the family tab the map button can't be reached, so the try ends here as unanswered.
  if (!openFamilyTab(game)) return false;
  tap(game, "Btn_WelfareMap");
  game.passUntil([&] { return !game.inSession() || game.driver.has("Panel_Map_01"); },
                 kAnswerArrival);
  outwait(game, "区域");
  // A move whose answer was lost has been made; the next try goes to another map.
  tap(game, tries == 0 ? "Btn_Map_01" : "Btn_Map_02");
  return sees(game, "到达了[家族", kAnswerArrival);
}

bool movedMaps(const Json& before, const Json& after) {
  return after["map"].integer() != before["map"].integer();
}

bool claimAGift(ProxiedGame& game, int tries) {
  // A claim whose answer was lost has granted its gift, and can't be made twice.
  if (tries > 0) {
    // The first try relies on a gift that is already in the mailbox. A later one posts its own,
    // with the count of 100 that the notice below must name.
    game.server.postMail(kVeteran, "gift", "", R"({"out": [{"QZID": 90019, "COUNT": 100}]})");
  }
  tap(game, kHubTab);
  tap(game, "Btn_Mail");
  tap(game, "Btn_Notice");
  // The button's name is looked up within the first message, since other rows may have one of the
  // same name.
  const Selector claim = Selector("Btn_Delete").in("Mes_01");
  game.passUntil([&] { return game.driver.has(claim); }, kAnswerArrival);
  outwait(game, "你获得");
  tap(game, claim);
  const bool claimed = sees(game, "你获得 钻石 X 100", kAnswerArrival);
  tap(game, Selector("Btn_Back").in("mailbox_page"));
  return claimed;
}

// Serves three errands: the mailed gift, the VIP reward and the daily login all pay in diamonds.
bool gainedDiamonds(const Json& before, const Json& after) {
  return after["dcoin"].integer() > before["dcoin"].integer();
}

}  // namespace

std::vector<Errand> errands() {
  // An entry holds a name, the function that plays the errand and the one that finds its effect in
  // the role. The two functions must belong together: "intensify" paired with earnedCoins would
  // judge by coins that it needn't earn.
  std::vector<Errand> all{{"fight", watchAFight, earnedCoins},
                          {"hunt", hunt, hunted},
                          {"sale", sellAPiece, lostAPiece},
                          {"purchase", buyGoods, boughtGoods},
                          {"claim", claimAGift, gainedDiamonds},
                          {"intensify", intensifyAPiece, spentStones},
                          {"forge", refreshTheForge, rolledAnOffer},
                          {"vip-daily", claimVipDaily, gainedDiamonds},
                          {"daily-login", claimTheDailyLogin, gainedDiamonds},
                          {"skill", raiseASkill, raisedASkill},
                          {"element", resetTheElement, changedElements}};
  std::ranges::move(pageErrands(), std::back_inserter(all));
  // After the others, since the fights on a welfare map are the family's.
  all.push_back({"welfare-map", goToAWelfareMap, movedMaps});
  // These go in last, so anything added to this list belongs above them.
  std::ranges::move(lastErrands(), std::back_inserter(all));
  return all;
}

// Taps away one dialog a round until none of those listed is shown. With the forge open over the
// smelting page, two rounds close them and the third finds nothing and returns. After kMostDialogs
// rounds it gives up, so a dialog that keeps coming back can't hold it forever. An errand that
// opens a page not listed here needs that page's button added, or a failed try leaves it open.
void closeDialogs(ProxiedGame& game) {
  constexpr int kMostDialogs = 5;
  for (int closed = 0; closed < kMostDialogs; ++closed) {
    // Btn_Back is a name that many pages share, so it is looked up within its page. tapTopmost
    // returns false when it finds none of these, which ends the loop.
    if (!game.tapTopmost({kConfirm,
                          Selector("Btn_Confirm").in("msg_box_fight"),
                          "close_page",
                          Selector("Btn_Back").in("hunting_page"),
                          Selector("Btn_Back").in("giftintro_page"),
                          Selector("Btn_Back").in("mailbox_page"),
                          Selector("Btn_Back").in("equip_intensify_page"),
                          Selector("Btn_Back").in("fore_page"),
                          Selector("Btn_Back").in("smelt_page"),
                          Selector("Btn_Back").in("activity_page"),
                          Selector("Btn_Back").in("pet_ability_info_page"),
                          Selector("Btn_Back").in("reset_page"),
                          Selector("Btn_Back").in("gift_page"),
                          Selector("Btn_Back").in("luckygift_page"),
                          Selector("Btn_Back").in("vip_page"),
                          Selector("Btn_Back").in("popularity_lucky_page"),
                          Selector("Btn_Back").in("dailytimegift_page"),
                          Selector("Btn_Back").in("petpiece_exchange_page"),
                          Selector("Btn_Back").in("activity_singles_page"),
                          Selector("Btn_Back").in("activityintro_page"),
                          Selector("Btn_Back").in("family_mine_page"),
                          Selector("Btn_Back").in("ranklist_page"),
                          Selector("Btn_Back").in("family_guard_panel"),
                          Selector("Btn_Back").in("friendship_page"),
                          Selector("Btn_Back").in("dialogue_with_world"),
                          Selector("Btn_Back").in("family_join_page")})) {
      return;
    }
    // Gives the game time to act on the tap before the next round looks at what is on top.
    game.pass(0.25);
  }
}

}  // namespace vaxo
