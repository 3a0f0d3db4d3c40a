/*
 * Plays the pet pen from list to detail page: fighting, riding, selling, locking, enlarging,
 * exchanging, the beginner's guide and the picker that other pages open. The journeys stock the
 * pen on the server, fetch the role and then act through taps. Many change the role again while a
 * page is open, because a fetch replaces the model under it and the page must follow. The order of
 * the rows is checked as well, since it depends on a pet's slot, lock and kind.
 */
#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/dialogs/pvp_pet_pick_page.h"
#include "app/model/player.h"
#include "app/progress_marks.h"
#include "app/ui/guide_mask.h"
#include "app/ui/pet_cells.h"
#include "driver/roads.h"
#include "engine/scene/stage.h"
#include "journeys/pet_pen_journey.h"
#include "journeys/role_fetch.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr int kMossback = 20041;
// Goes into Newcomer::extra, hence the leading comma.
constexpr auto kLocked = R"(, "lock": true)";

class PetsJourney : public PetPenJourney {
 protected:
  // Levels fall from `count` to 1, so p1 is the strongest: herd(2) gives p1 level 2 and p2 level
  // 1.
  static std::vector<Newcomer> herd(int count, int qzid = kRabbit) {
    std::vector<Newcomer> pets;
    for (int i = 1; i <= count; ++i) pets.push_back({fmt::format("p{}", i), qzid, count + 1 - i});
    return pets;
  }

  void openPen(const std::vector<Newcomer>& pets, const std::string& fields = "{}") {
    enter();
    stockPen(pets, fields);
    game->tap(kPetTab);
  }

  // Names in the order shown. A long list builds only part of its rows, so this can be shorter
  // than the pen.
  std::vector<std::string> rows() const {
    return game->textsOf(Selector("Pet_Name").in("Pet_List"));
  }
  std::string shownPet() const { return game->textOf(Selector("Pet_Name").in("pet_info_detail")); }

  /// Taps through the dialogue, and then the target, which must be what the guide lets through.
  void followGuide(const Selector& target) {
    // The point is taken once, before the dialogue is tapped away, and must still be right
    // afterwards. A mask must already exist. A failed ASSERT leaves only this helper, and the
    // journey itself runs on.
    const Vec2 point = game->get(target).rect.center();
    for (int taps = 0; taps < 20 && !GuideMask::existing()->letsThrough(point); ++taps) {
      game->wait(1);
      if (game->has("talking_page")) game->tap("talking_page");
    }
    ASSERT_TRUE(GuideMask::existing()->letsThrough(point)) << target.describe();
    game->tapAt(point);
    settle();
  }
};

TEST_F(PetsJourney, PetsFightCarryTheRoleAndRest) {
  openPen({{"兔", kRabbit, 9}, {"苔背", kMossback, 5}});
  game->tap(byText("兔"));
  tapAndSettle("Btn_Fight");
  tapAndSettle("Btn_Ride");
  EXPECT_TRUE(game->shows("这个宠物不能骑的哦!~"));

  // Until the release the first choice is still pending, so the tap on the other slot and the one
  // on Back must both do nothing. The pet ends up in slot 2 alone.
  game->hold();
  game->tap("Panel_Fight2");
  game->tap("Btn_Fight1");
  tapAndSettle("Btn_Back");
  EXPECT_TRUE(game->has("pet_detail_page"));
  game->release();
  game->waitForText("9级 [兔] 出战了");
  EXPECT_EQ(app->player->onfightpet1, "");
  EXPECT_EQ(app->player->onfightpet2, "兔");
  EXPECT_FALSE(game->has("pet_detail_page"));

  game->tap(byText("苔背"));
  tapAndSettle("Btn_Fight");
  tapAndSettle("Btn_Ride");
  EXPECT_TRUE(game->shows("额...你还不能骑它~"));
  // Riding needs the certificate of the pet's kind, which the role gets here. The rabbit was
  // refused for another reason: it cannot be ridden at all.
  game->server().grant(app->player->name, app->qz.getPetInfo(kMossback)->RIDINGTAG);
  refetch();
  tapAndSettle("Btn_Ride");
  // The ridden pet comes before the fighting one, though its level is lower. Once it rests it
  // falls behind the rabbit, which still fights.
  EXPECT_THAT(rows(), ElementsAre("苔背", "兔"));

  game->tap(byText("苔背"));
  tapAndSettle(byText("休息"));
  EXPECT_TRUE(game->shows("5级 [苔背]休息了"));
  EXPECT_FALSE(game->has("pet_info_detail"));
  EXPECT_THAT(rows(), ElementsAre("兔", "苔背"));
}

TEST_F(PetsJourney, TheSpecialPetHeadsTheListAndFightsAlone) {
  openPen({{"grown", kRabbit, 100},
           {"locked", kRabbit, 1, kLocked},
           {"champion"},
           {"fairy", MMPETQZID},
           {"sister", MMPETQZID}},
          R"({"onfightpet2": "sister", "onpvpfightpet2": "champion"})");
  // Special pets come first, the fighting one ahead of the resting one. The arena pet follows, and
  // a lock puts a level 1 pet before one of level 100.
  EXPECT_THAT(rows(), ElementsAre("sister", "fairy", "champion", "locked", "grown"));

  game->tap(byText("fairy"));
  EXPECT_FALSE(game->has("Btn_Skill"));
  EXPECT_EQ(game->textOf("Btn_Feed"), "吃勾玉");
  tapAndSettle("Btn_Fight");
  // Slot 1 is free, but the sister already fights in slot 2, and one special pet is the limit.
  tapAndSettle("Btn_Fight1");
  EXPECT_TRUE(game->shows("只能携带一只玛蕾菲雅出战"));
  EXPECT_EQ(app->player->onfightpet1, "");
}

TEST_F(PetsJourney, SellingMovesOnToTheNextPetAndClosesAfterTheLast) {
  openPen(herd(2));
  const auto coins = app->player->scoin;
  game->tap(byText("p1"));
  // Going back from the first pet wraps round to the last, so p2 is the one sold.
  game->tap("Btn_Previous");
  game->tap("Btn_Sell");
  EXPECT_TRUE(game->has(byText("你是否出售 [1级的] [p2] 宠物?")));
  tapAndSettle("Btn_Confirm");
  EXPECT_EQ(shownPet(), "p1");
  EXPECT_EQ(getPetCount(), 1);
  EXPECT_GT(app->player->scoin, coins);

  // After the last sale no pet is left to show, so the page closes, and the record version must
  // have moved on too.
  const auto fetched = app->game_logic->record_version();
  game->tap("Btn_Sell");
  tapAndSettle("Btn_Confirm");
  EXPECT_FALSE(game->has("pet_info_detail"));
  EXPECT_NE(app->game_logic->record_version(), fetched);
  EXPECT_EQ(game->textOf("PetBag_Volume"), "0/50");
}

TEST_F(PetsJourney, ALockHoldsWhenTheRoleIsFetchedAroundIt) {
  openPen(herd(2));
  game->tap(byText("p2"));
  awaitEndOfFight();
  EXPECT_EQ(shownPet(), "p2");

  // The role's answer replaces the model that asked for the lock.
  game->hold();
  app->game_logic->refreshRoleData();
  tapAndSettle("Btn_Lock");
  game->release();
  settle();
  EXPECT_EQ(game->textOf("Btn_Lock"), "解锁");
  // The lock lifts p2 above p1 in spite of its lower level.
  EXPECT_THAT(rows(), ElementsAre("p2", "p1"));
  game->tap("Btn_Sell");
  EXPECT_TRUE(game->shows("宠物已被锁定,请先解锁!"));
  EXPECT_FALSE(game->has("msg_box"));

  tapAndSettle("Btn_Lock");
  // Fetched again so that the check reads the server's state and not just the page's own.
  refetch();
  EXPECT_FALSE(app->player->pets.find("p2")->lock);
}

TEST_F(PetsJourney, DialogsDropAPetThatHasGone) {
  openPen(herd(4));
  game->tap(byText("p2"));
  // Losing a pet that is not shown leaves the page alone. Losing the shown one moves it on to the
  // next, and losing the last pet closes it.
  removePet("p1");
  refetch();
  EXPECT_EQ(shownPet(), "p2");
  removePet("p2");
  refetch();
  EXPECT_EQ(shownPet(), "p3");

  tapAndSettle("Btn_Fight");
  removePet("p3");
  refetch();
  EXPECT_FALSE(game->has("pet_detail_page"));

  game->tap(byText("p4"));
  removePet("p4");
  refetch();
  EXPECT_FALSE(game->has("pet_info_detail"));
}

TEST_F(PetsJourney, SellAllCountsThePetsThatALongListDoesNotShowYet) {
  // Sixteen pets in the end: p1 is kept for its arena slot and six for their lock. That leaves p2
  // to p9 and the newcomer, nine to sell and seven to stay.
  auto pets = herd(9);
  for (int i = 0; i < 6; ++i) pets.push_back({fmt::format("kept{}", i), kRabbit, 1, kLocked});
  openPen(pets, R"({"onpvpfightpet2": "p1"})");
  // Added while the list is open and brought in by the next fetch. At level 10 it is the strongest
  // pet to be sold, as the others reach 8 at most.
  addPet({"新来的", MMPETQZID, 10});
  awaitEndOfFight();
  EXPECT_EQ(game->textOf("PetBag_Volume"), "16/50");
  EXPECT_FALSE(game->has(byText("新来的")));

  game->tap("Pet_SellPet");
  EXPECT_EQ(game->textOf("Message_Sys"),
            "你是否出售9只［未锁定/未出战］宠物？\n［友情提示：你有高等级宠物将被出售］");
  tapAndSettle("Btn_Confirm");
  EXPECT_EQ(game->textOf("PetBag_Volume"), "7/50");
}

TEST_F(PetsJourney, AFullPenIsEnlargedForDiamonds) {
  enter();
  // The pen is exactly full, and the role is one diamond short of the price. The button then opens
  // no question.
  stockPen(herd(25), R"({"petslots": 25, "dcoin": 179})");
  app->game_logic->ShowPage(TabId::pet_bag_page, true);
  EXPECT_TRUE(game->has("Reminder"));
  game->tap("Btn_ExpandPetBag");
  EXPECT_FALSE(game->has("msg_box"));

  patch(R"({"dcoin": 180})");
  refetch();
  game->tap("Btn_ExpandPetBag");
  EXPECT_TRUE(game->shows("需要花 180 钻石购买 5 个兽栏空位吗?\n(剩余石币:"));
  tapAndSettle("Btn_Confirm");
  EXPECT_TRUE(game->shows("购买成功,宠物包裹＋5格"));
  EXPECT_EQ(game->textOf("PetBag_Volume"), "25/30");
  EXPECT_FALSE(game->has("PetBag_Tips_zebtxwd"));
  EXPECT_EQ(app->player->dcoin, 0);
  EXPECT_TRUE(app->player->chkQzExistCount(60001));
}

TEST_F(PetsJourney, ThirtySparePetsOfAKindBuyItsRidingCertificate) {
  // The pet in a fighting slot does not count as spare, so 30 of a kind give 29. One more makes
  // the price, and p1 survives the exchange.
  openPen(herd(30, kMossback), R"({"onfightpet1": "p1"})");
  game->tap(byText("p1"));
  game->tap("Btn_Exchange");
  EXPECT_TRUE(game->shows("您当前只有29只闲置【p1】"));
  tapAndSettle("Btn_Cancel");

  addPet({"p31", kMossback});
  refetch();
  game->tap("Btn_Exchange");
  EXPECT_TRUE(game->shows("骑宠证？\n(您有高等级宠物可能会被融合!!!)"));
  tapAndSettle("Btn_Confirm");
  EXPECT_TRUE(game->shows("融合成功!!!"));
  EXPECT_TRUE(game->shows("你获得了 " + app->qz.getNameByQZ(31041) + " x1!"));
  EXPECT_FALSE(game->has("pet_info_detail"));
  EXPECT_THAT(rows(), ElementsAre("p1"));
}

TEST_F(PetsJourney, ALargePenBuildsOnlyTheRowsInView) {
  enter("hoarder");
  game->tap(kPetTab);
  EXPECT_EQ(game->textOf("PetBag_Volume"), "200/220");
  const auto first = rows();
  // Each drag moves the finger up towards the end of the list. The wait lets it come to rest
  // before the rows are read.
  for (int swipe = 0; swipe < 10; ++swipe) game->drag({320, 300}, {320, 780});
  game->wait(3);
  EXPECT_NE(rows(), first);

  // The siblings of one row are all the rows built: at most 6 for 200 pets.
  const Node* row = findNodeByName(runningScene(), "pet_bag_item")->parent();
  EXPECT_THAT(row->parent()->children(), SizeIs(testing::Le(6)));
}

TEST_F(PetsJourney, TheGuideFillsBothFightingSlotsAndLeadsToTheBoss) {
  enter();
  stockPen(herd(3), R"({"onpvpfightpet1": "p1"})");
  // Set before the tab is opened, because followGuide() relies on the guide's mask being there.
  setNewUserGuideStep(1);
  app->guidType = GuideKind::kNewUser;
  game->tap(kPetTab);
  for (const auto& [pet, slot] : {std::pair("p1", "Btn_Fight1"), std::pair("p2", "Btn_Fight2")}) {
    followGuide(byText(pet));
    followGuide("Btn_Fight");
    followGuide(slot);
  }
  EXPECT_EQ(app->player->onfightpet1, "p1");
  EXPECT_EQ(app->player->onfightpet2, "p2");
  EXPECT_EQ(getNewUserGuide(), kGuideFinished);
  EXPECT_TRUE(app->showLast);
  EXPECT_EQ(app->guidType, GuideKind::kNewUser);
}

TEST_F(PetsJourney, ThePickerOffersWhatEachModeAdmits) {
  enter();
  stockPen({{"rider", kRabbit, 2},
            {"fighter", kRabbit, 3},
            {"champion", kRabbit, 4},
            {"reborn", kRabbit, 5},
            {"locked", 20071, 130, kLocked},
            {"tiger79", 20071, 79},
            {"tiger80", 20071, 80},
            {"grown", kRabbit, 140},
            {"evolved", MMRBPETQZID, 120}},
           R"({"onridepet": "rider", "onfightpet2": "fighter", "onpvpfightpet1": "champion",
               "pets": {"reborn": {"rein": 1}}})");
  // Joins the ids in order, so one comparison covers both who is offered and in which sequence.
  const auto offered = [](PetPickMode mode, const std::vector<Guid>& chosen = {}) {
    std::string names;
    for (const Pet& pet : pickablePets(*app->player, mode, chosen)) names += pet.id + " ";
    return names;
  };
  using enum PetPickMode;
  // The rider and the fighter lead. The rest follow by rebirths and then by level, so reborn at
  // level 5 comes before grown at 140, and champion at level 4 is last.
  EXPECT_EQ(offered(all), "rider fighter reborn grown locked evolved tiger80 tiger79 champion ");
  EXPECT_EQ(offered(pvp), "fighter reborn grown locked evolved tiger80 tiger79 ");
  // Level 79 is too low and the other pet of this kind is locked, which leaves one main pet.
  EXPECT_EQ(offered(mainfuse), "tiger80 ");
  // A chosen pet is left out of the helpers, while splitting below still offers it.
  EXPECT_EQ(offered(normalfuse, {"evolved"}), "grown tiger80 ");
  EXPECT_EQ(offered(PetPickMode::split, {"evolved"}), "grown evolved tiger80 tiger79 ");
  EXPECT_EQ(offered(pettransmm), "evolved ");
  EXPECT_EQ(offered(pettrans), "grown ");
  // Pets in a slot are offered here too, but without precedence: champion, fighter and rider come
  // last with levels 4, 3 and 2.
  EXPECT_EQ(offered(familypet, {"grown", "locked"}),
            "reborn evolved tiger80 tiger79 champion fighter rider ");
}

TEST_F(PetsJourney, ThePickerHandsOverAPetOrSaysWhyThereIsNone) {
  enter();
  stockPen(herd(2));
  Guid picked;
  showNewPage<PvPPetPickPage>([&](const Pet& pet) { picked = pet.id; }, std::nullopt,
                              PetPickMode::split);
  EXPECT_THAT(game->findAll("Panel_Score"), SizeIs(2));
  // The open picker must drop a pet that has gone and still hand over the one that is left.
  removePet("p1");
  refetch();
  EXPECT_THAT(rows(), ElementsAre("p2"));
  tapAndSettle(byText("p2"));
  EXPECT_EQ(picked, "p2");
  EXPECT_FALSE(game->has("Pet_PVP_Back"));

  // With no pet at full level the picker opens empty, gives the reason and ends the running guide.
  // The callback may be null because there is nothing to tap.
  app->guidType = GuideKind::kArena;
  showNewPage<PvPPetPickPage>(nullptr, std::nullopt, PetPickMode::pettrans);
  EXPECT_TRUE(game->shows("没有合适的宠物以供选择"));
  EXPECT_TRUE(game->shows("只能选择休息的满级宠"));
  EXPECT_FALSE(app->guidType);
  refetch();
  game->tap("Pet_PVP_Back");
  EXPECT_FALSE(game->has("Pet_PVP_Back"));
}

TEST_F(PetsJourney, ThePickerTakesATapOnTheShownEdgeOfItsLastRow) {
  enter();
  stockPen(herd(8));
  Guid picked;
  showNewPage<PvPPetPickPage>([&](const Pet& pet) { picked = pet.id; }, std::nullopt,
                              PetPickMode::split);
  settle();
  // Of the fifth row only the top shows, above the foot of the list.
  const Rect list = game->get("Pet_List").rect;
  // Heights grow upwards from the list's foot, so the part that takes the tap is less than 10
  // high.
  const Rect fifth = game->get(byText("p5")).rect;
  EXPECT_GE(fifth.y, list.y);
  EXPECT_LT(fifth.top(), list.y + 10);
  EXPECT_FALSE(game->has(byText("p6")));
  tapAndSettle(byText("p5"));
  EXPECT_EQ(picked, "p5");
}

TEST_F(PetsJourney, ASlotCardCountsAQuarterHourOfWeaknessDown) {
  enter();
  // A copy, so the weakness set here does not touch the role's model. The sample must have a pet
  // in this slot.
  Pet pet = *app->player->petIn(PetSlot::kArena1);
  pet.weak = Clock::current().nowMs();
  auto& card = runningScene().add<PetDetailItemContent>(pet);
  // A quarter of an hour is 900 seconds: after 835 there are 65 left, shown as 01:05. Another 65
  // bring it to zero, where the refresh returns false and the mark goes.
  game->skipTime(835);
  EXPECT_TRUE(card.refreshWeakTime_());
  EXPECT_EQ(game->textOf("Pet_WeakTime_zebtxwd"), "01:05");
  game->skipTime(65);
  EXPECT_FALSE(card.refreshWeakTime_());
  EXPECT_FALSE(game->has("Pet_Weak"));
}

}  // namespace
}  // namespace vaxo
