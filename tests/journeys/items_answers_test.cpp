// Smelting and the item pop-up against a server that answers as each test says.

#include "app/model/player.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

class ItemsAnswers : public ScriptedSession {
 protected:
  // Lets pages open and answers arrive before the next look.
  void settle() { game.wait(0.2); }

  void tap(const Selector& target) {
    game.tap(target);
    settle();
  }
};

// The request must name exactly the pieces the slots show, and the fire seeds must cover them.
TEST_F(ItemsAnswers, AutoSelectMeltsThePiecesThatTheSlotsShowAndCharges) {
  // Swords of levels 20, 30 and 40, which the dialog takes in this order: 4 + 19 + 52 seeds.
  enter(R"("equips": [{"GUID": "a", "QZID": 10203, "quality": 0},
                      {"GUID": "b", "QZID": 10204, "quality": 0},
                      {"GUID": "c", "QZID": 10205, "quality": 3}],
           "props": [{"GUID": "f", "QZID": 30200, "count": 75}])");
  routes::openSmelting();
  settle();
  // The three swords cost 4 + 19 + 52 = 75 seeds, just what the bag holds, so a check that wanted
  // more than the price would stop short.
  tap("Btn_AutoSelect");
  EXPECT_EQ(game.textOf("Slot_1_Level_zebtxwd"), "20级");
  EXPECT_EQ(game.textOf("Slot_2_Level_zebtxwd"), "30级");
  EXPECT_EQ(game.textOf("Slot_3_Level_zebtxwd"), "40级");
  EXPECT_EQ(game.textOf("Slot_4_Level_zebtxwd"), "");
  EXPECT_EQ(game.textOf("Fire_Cost"), "75");

  // Throws away the requests made so far, so that the list below starts with the smelting.
  asked({"/"});
  peer.answer("/smelt", R"({"smeltVal": 30, "fireVal": 75})");
  tap("Btn_Smelt");
  EXPECT_THAT(asked({"/smelt"}), ElementsAre("/smelt guids=a;b;c"));
  EXPECT_TRUE(game.shows("获得 熔炼值 +30"));
  // The melted pieces leave the player's equipment with the answer.
  EXPECT_TRUE(app->player->equips.empty());
}

// The bag held a single egg, so after the answer the entry has to disappear, which takes a new
// role.
TEST_F(ItemsAnswers, TheLastEggsAnsweredAfterThePopUpClosedStillFetchTheRole) {
  enter(R"("props": [{"GUID": "e", "QZID": 30304, "count": 1}])");
  routes::openItemInfo(30304);
  settle();
  tap("Btn_Egg_1");
  // This growth value has to be announced as grade S.
  peer.answer("/excinv", R"([{"QZID": 20001, "COUNT": 1, "GRLV": 21000}])");
  asked({"/"});
  // Held before the confirmation, so the answer cannot arrive until the pop-up is closed.
  game.hold();
  tap(kConfirm);
  tap(Selector("Btn_Back").in("iteminfo_each_page"));
  EXPECT_FALSE(game.has("iteminfo_each_page"));

  // No egg is left once the answer comes, so the bag must learn of it from the role.
  peer.answer("/role", role());
  // The exchange is answered now, and the role fetch it sets off gets the role without eggs.
  game.release();
  settle();
  EXPECT_TRUE(game.shows("获得S级成长"));
  EXPECT_THAT(asked({"/excinv", "/role"}),
              ElementsAre("/excinv excid=BABYEGG_LOW", StartsWith("/role")));
  EXPECT_EQ(app->player->getProertyNumByQZID(30304), 0);
}

// The counterpart to the test above: one of two eggs remains, so no extra fetch is made.
TEST_F(ItemsAnswers, EggsLeftAfterALateAnswerWaitForTheNextFetch) {
  enter(R"("props": [{"GUID": "e", "QZID": 30304, "count": 2}])");
  routes::openItemInfo(30304);
  settle();
  tap("Btn_Egg_1");
  // Without a growth value the pet is announced as grade D.
  peer.answer("/excinv", R"([{"QZID": 20001, "COUNT": 1}])");
  asked({"/"});
  game.hold();
  tap(kConfirm);
  tap(Selector("Btn_Back").in("iteminfo_each_page"));
  game.release();
  settle();
  EXPECT_TRUE(game.shows("获得D级成长"));
  EXPECT_THAT(asked({"/role"}), IsEmpty());
}

}  // namespace
}  // namespace vaxo
