/*
 * Plays the three tabs of the pet workshop: splitting a pet, fusing three into one, and rebirth.
 * Each journey opens the workshop on a pen of known pets, fills the slots by auto-pick or through
 * the picker, and answers the message boxes. It then checks what was paid, which pets are gone and
 * what the slots show. Levels, diamonds and souls are set right at or just below a limit, so a
 * changed price or condition shows up here.
 */
#include "app/config/item_ids.h"
#include "journeys/pet_pen_journey.h"

namespace vaxo {
namespace {

constexpr int kHumanDragon = 20071;
constexpr int kEvolvedSpecialPet = 20225;

class WorkshopJourney : public PetPenJourney {
 protected:
  /// The veteran with these pets alone, none of them in a slot, in the workshop.
  void openWorkshop(const std::vector<Newcomer>& pets, const std::string& fields = "{}") {
    enter();
    stockPen(pets, fields);
    tapAndSettle(byText("宠物工坊"));
  }

  // The slot must be empty: a tap on a filled one can clear it instead of opening the picker, as
  // the main fusion slot does.
  void pick(const std::string& slot, const std::string& pet) {
    tapAndSettle(slot);
    tapAndSettle(byText(pet));
  }
  // Gives the pet's level while the slot is filled and the invitation to place a pet while it is
  // empty.
  std::string slotText(const std::string& slot) const { return game->textOf(slot + "_Level"); }
};

TEST_F(WorkshopJourney, SplitsPayWithStoneCoinsOrDiamondsAndOfferEachSparePetInTurn) {
  openWorkshop({{"大兔", kRabbit, 10},
                {"小兔", kRabbit, 9},
                {"锁兔", kRabbit, 50, R"(, "lock": true)"},
                {"老兔", kRabbit, 60, R"(, "rein": 1)"}},
               R"({"dcoin": 59})");
  // Only the rabbits of level 10 and 9 qualify, so the third pick comes round to the first again.
  // The locked and the reborn pet are passed over despite their higher levels.
  for (const char* expected : {"10级", "9级", "10级"}) {
    tapAndSettle("Btn_AutoPick");
    EXPECT_EQ(slotText("Btn_SplitSlot"), expected);
  }
  EXPECT_EQ(game->textOf("Split_FireCost"), "x850");

  // A fight ends meanwhile, and the pick stays.
  awaitEndOfFight();
  EXPECT_EQ(slotText("Btn_SplitSlot"), "10级");

  // Too few diamonds: nothing is sent after the question.
  tapAndSettle("Btn_SplitDiamond");
  EXPECT_TRUE(game->shows("是否消耗60钻石+850火种来进行宠物分解?\n(剩余钻石:59)"));
  tapAndSettle("Btn_Confirm");
  EXPECT_TRUE(holds("大兔"));

  const auto seeds = app->player->getFireSeed();
  const auto coins = app->player->scoin;
  tapAndSettle("Btn_SplitStone");
  tapAndSettle("Btn_Confirm");
  game->waitForText("宠物分解成功!");
  EXPECT_TRUE(game->shows("你获得了 野性兽魂 X"));
  settle();
  EXPECT_FALSE(holds("大兔"));
  EXPECT_EQ(app->player->getFireSeed(), seeds - 850);
  EXPECT_EQ(app->player->scoin, coins - 30000);
  EXPECT_EQ(slotText("Btn_SplitSlot"), "放入宠物");

  // Exactly the price: 60 is enough and leaves 0, where 59 was not.
  patch(R"({"dcoin": 60})");
  refetch();
  tapAndSettle("Btn_AutoPick");
  EXPECT_EQ(slotText("Btn_SplitSlot"), "9级");
  tapAndSettle("Btn_SplitDiamond");
  tapAndSettle("Btn_Confirm");
  game->waitForText("宠物分解成功!");
  settle();
  EXPECT_FALSE(holds("小兔"));
  EXPECT_EQ(app->player->dcoin, 0);

  // Only the locked and the reborn rabbit are left, and neither is offered.
  tapAndSettle("Btn_AutoPick");
  EXPECT_TRUE(game->shows("没有合适的分解宠物"));
  tapAndSettle("Btn_SplitStone");
  EXPECT_TRUE(game->shows("请先选择分解的宠物"));
}

TEST_F(WorkshopJourney, AFusionTurnsThreePetsIntoOneOfTheMainPetsFamily) {
  openWorkshop({{"人龙", kHumanDragon, 80}, {"跳跳", kRabbit, 90}, {"蹦蹦", kRabbit, 85}},
               R"({"items": [[30301, 1000]]})");
  tapAndSettle("Btn_Tab_Fuse");
  // The helpers' slots do not exist until a main pet is chosen, and the four possible results stay
  // hidden until then.
  EXPECT_FALSE(game->has("Btn_FuseSub1"));
  EXPECT_EQ(game->findAll(byText("神秘宠物")).size(), 4u);
  tapAndSettle("Btn_Fuse");
  EXPECT_TRUE(game->shows("请先选择你所需要融合的宠物"));

  pick("Btn_FuseMain", "人龙");
  for (const char* result : {"圣光天马", "霜华天马", "绯樱天马", "永夜天马"}) {
    EXPECT_TRUE(game->has(byText(result))) << result;
  }
  pick("Btn_FuseSub1", "跳跳");
  // The picker leaves out the pets that are in a place already.
  tapAndSettle("Btn_FuseSub2");
  EXPECT_FALSE(game->has(byText("跳跳").in("Pet_List")));
  tapAndSettle(byText("蹦蹦"));

  // Emptying the main place empties the helpers' too.
  tapAndSettle("Btn_FuseMain");
  EXPECT_FALSE(game->has("Btn_FuseSub1"));
  pick("Btn_FuseMain", "人龙");
  EXPECT_EQ(slotText("Btn_FuseSub1"), "放入副宠");
  pick("Btn_FuseSub1", "跳跳");
  pick("Btn_FuseSub2", "蹦蹦");

  // The three filled slots have to last through a role fetch, since the fusion is started from
  // them afterwards.
  awaitEndOfFight();
  tapAndSettle("Btn_Fuse");
  EXPECT_TRUE(game->shows("是否消耗1000野性兽魂+500000石币来进行宠物融合?"));
  tapAndSettle("Btn_Confirm");
  game->waitForText("宠物融合成功!");
  EXPECT_TRUE(game->shows("快去查看你的宠物栏吧!"));
  // Read straight after the message without a settle, so the used pets must have left the model by
  // the time it shows.
  for (const char* used : {"人龙", "跳跳", "蹦蹦"}) EXPECT_FALSE(holds(used)) << used;
  ASSERT_EQ(app->player->pets.size(), 1);
  // The souls spent show from the next fetch of the role on.
  refetch();
  EXPECT_EQ(app->player->getProertyNumByQZID(item::kWildBeastSoul), 0);
  EXPECT_EQ(slotText("Btn_FuseMain"), "放入主宠");
}

TEST_F(WorkshopJourney, AFuseWithoutSoulsLeadsToTheSplitTab) {
  openWorkshop({{"人龙", kHumanDragon, 80}, {"跳跳", kRabbit, 90}, {"蹦蹦", kRabbit, 85}});
  // One soul short of the 1000 that a fusion costs.
  patch(R"({"items": [[30301, 999]]})");
  refetch();
  tapAndSettle("Btn_Tab_Fuse");
  pick("Btn_FuseMain", "人龙");
  pick("Btn_FuseSub1", "跳跳");
  pick("Btn_FuseSub2", "蹦蹦");
  tapAndSettle("Btn_Fuse");
  // This answers the question about the cost. The shortage is reported only then, and the second
  // confirmation switches tabs with the pets unspent.
  tapAndSettle("Btn_Confirm");
  EXPECT_TRUE(game->shows("你的野性兽魂不足以进行宠物融合,是否前往分解宠物?"));
  tapAndSettle("Btn_Confirm");
  EXPECT_TRUE(game->has("Btn_SplitSlot"));
  EXPECT_FALSE(game->has("Btn_FuseMain"));
  EXPECT_TRUE(holds("人龙"));
}

TEST_F(WorkshopJourney, ARebirthUsesUpTheEvolvedSpecialPet) {
  openWorkshop({{"仙子", kEvolvedSpecialPet, 120}, {"老兔", kRabbit, 140}});
  tapAndSettle("Btn_Tab_Rein");
  tapAndSettle("Btn_Rein");
  // The special pet is asked for before the pet to be reborn, so the two prompts come in this
  // order.
  EXPECT_TRUE(game->shows("请先选择玛蕾菲雅"));
  pick("Btn_ReinMM", "仙子");
  tapAndSettle("Btn_Rein");
  EXPECT_TRUE(game->shows("请先选择待转生的宠物"));
  pick("Btn_ReinPet", "老兔");
  EXPECT_EQ(slotText("Btn_ReinPet"), "140级");

  awaitEndOfFight();
  tapAndSettle("Btn_Rein");
  EXPECT_TRUE(game->shows("是否确认将140级的【老兔】转生"));
  tapAndSettle("Btn_Confirm");
  game->waitForText("宠物转生成功!");
  EXPECT_FALSE(holds("仙子"));
  ASSERT_TRUE(holds("老兔"));
  EXPECT_EQ(app->player->pets.find("老兔")->level, 1);
  EXPECT_EQ(app->player->pets.find("老兔")->rein, 1);
  // The special pet's slot is empty again after the rebirth, which brings back the first prompt.
  tapAndSettle("Btn_Rein");
  EXPECT_TRUE(game->shows("请先选择玛蕾菲雅"));
}

}  // namespace
}  // namespace vaxo
