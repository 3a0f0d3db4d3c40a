/*
 * Tests the feeding page of the pet pen, for ordinary pets that eat meat and for a special one
 * that eats magatama. Meat is first counted on the page alone and sent when the player moves to
 * another pet, goes back or leaves for the shop. The tests therefore compare the page's count and
 * level with the stock and pet in the player model, before and after that moment.
 */
#include "app/config/item_ids.h"
#include "journeys/pet_pen_journey.h"

namespace vaxo {
namespace {

constexpr int kSpecialPet = 20125;

class FeedingJourney : public PetPenJourney {
 protected:
  /// The veteran with these pets alone and these items, on the feeding page of the first pet.
  void openFeeding(const std::vector<Newcomer>& pets, const std::string& items) {
    // The role has to be in the game before its pen can be stocked, and the first pet is then
    // opened by its name.
    enter();
    stockPen(pets, R"({"items": )" + items + "}");
    openPet(pets.front().name);
    tapAndSettle("Btn_Feed");
  }

  std::int64_t held(int qzid) const { return app->player->getProertyNumByQZID(qzid); }
  std::string level() const { return game->textOf(Selector("Pet_Level").in("pet_training_page")); }
};

TEST_F(FeedingJourney, MeatIsCountedOnThePageAndEatenOnceWhenThePlayerLeaves) {
  openFeeding({{"兔", kRabbit, 31}, {"跳跳", kRabbit, 5}}, "[[30172, 5], [30173, 30]]");
  EXPECT_EQ(level(), "0 转 31 级");
  EXPECT_EQ(game->textOf("Meat_Exp_3"), "+10000经验");

  // Ten meats raise the shown level from 31 to 35 and the count falls from 30 to 20, while the
  // stock in the model stays at 30 until the meat is sent.
  tapAndSettle("Btn_Meat10_3");
  EXPECT_EQ(level(), "0 转 35 级");
  EXPECT_EQ(game->textOf("Meat_Count_3"), "20");
  tapAndSettle("Btn_Meat1_3");
  const std::string afterEleven = level();
  EXPECT_EQ(afterEleven, "0 转 36 级");
  EXPECT_EQ(game->textOf("Meat_Count_3"), "19");
  EXPECT_EQ(held(item::kHighMeat), 30);

  // A fight ends while the meat waits, and nothing of it is lost.
  awaitEndOfFight();
  EXPECT_EQ(level(), afterEleven);

  // Taps while the meat is on its way are ignored, so it is sent once.
  game->hold();
  // The first tap on next sends the eleven meats. The two taps after it come while the answer is
  // held back.
  game->tap("Btn_Next");
  game->tap("Btn_Meat1_3");
  game->tap("Btn_Next");
  game->release();
  settle();
  // 30 - 11 = 19. Had the tap on the meat counted, or the batch been sent twice, fewer would be
  // left.
  EXPECT_EQ(held(item::kHighMeat), 19);
  EXPECT_EQ(fmt::format("0 转 {} 级", pet("兔").level), afterEleven);
  EXPECT_EQ(level(), "0 转 5 级");

  // Five middle meats, and the box for the tenth.
  tapAndSettle("Btn_Meat10_2");
  EXPECT_TRUE(game->shows("肉肉不足10个,是否前往商店购买肉肉？"));
  tapAndSettle("Btn_Cancel");
  EXPECT_TRUE(game->has("pet_training_page"));
  // The refused ten took nothing, so the five meats can still be fed one by one.
  for (int meat = 0; meat < 5; ++meat) tapAndSettle("Btn_Meat1_2");
  EXPECT_EQ(game->textOf("Meat_Count_2"), "0");
  tapAndSettle("Btn_Meat1_2");
  EXPECT_TRUE(game->shows("肉肉没有啦,是否前往商店购买肉肉？"));
  tapAndSettle("Btn_Cancel");

  const std::string fed = level();
  // Leaving the page sends the waiting meat, just as moving to the next pet does.
  tapAndSettle("Btn_Back");
  EXPECT_FALSE(game->has("pet_training_page"));
  EXPECT_EQ(fmt::format("0 转 {} 级", pet("跳跳").level), fed);
  EXPECT_EQ(held(item::kMiddleMeat), 0);
}

TEST_F(FeedingJourney, TheShortageBoxFeedsThePetOnTheWayToTheShop) {
  openFeeding({{"兔", kRabbit, 31}}, "[[30173, 3]]");
  tapAndSettle("Btn_Meat1_3");
  // One of three meats is already fed. The ten can't be met by the two left and takes none of
  // them, so two remain after the way to the shop.
  tapAndSettle("Btn_Meat10_3");
  EXPECT_TRUE(game->shows("肉肉不足10个,是否前往商店购买肉肉？"));
  tapAndSettle("Btn_Confirm");
  EXPECT_FALSE(game->has("pet_training_page"));
  EXPECT_FALSE(game->has("pet_info_detail"));
  EXPECT_TRUE(game->has("shop_page"));
  EXPECT_EQ(held(item::kHighMeat), 2);
}

TEST_F(FeedingJourney, APetThatLeavesThePenTakesItsMeatWithIt) {
  openFeeding({{"兔", kRabbit, 31}, {"跳跳", kRabbit, 5}}, "[[30173, 30]]");
  tapAndSettle("Btn_Meat10_3");
  // The null removes the pet on the server. Its ten waiting meats were not sent, so the next pet's
  // page counts 30 again.
  patch(R"({"pets": {"兔": null}})");
  refetch();
  EXPECT_EQ(level(), "0 转 5 级");
  EXPECT_EQ(game->textOf("Meat_Count_3"), "30");

  // With no pet left to show, the page closes.
  patch(R"({"pets": {"跳跳": null}})");
  refetch();
  EXPECT_FALSE(game->has("pet_training_page"));
  EXPECT_EQ(held(item::kHighMeat), 30);
}

TEST_F(FeedingJourney, TheSpecialPetEatsMagatamaUpToItsWallAndThenLevelsUp) {
  openFeeding({{"玛蕾", kSpecialPet, 9}}, "[[30176, 120]]");
  EXPECT_FALSE(game->has("Panel_Meat"));
  EXPECT_EQ(game->textOf("Train_Tips"), "你需要给宠物喂养岳之勾玉");
  // Nothing has been fed yet, and levelling up asks for at least 50.
  tapAndSettle("Btn_LevelUp");
  EXPECT_TRUE(game->shows("你需要喂养岳之勾玉 50~100个"));

  tapAndSettle("Btn_Feed10");
  EXPECT_TRUE(game->shows("你是否确认给宠物喂养10个岳之勾玉？"));
  tapAndSettle("Btn_Confirm");
  EXPECT_EQ(game->textOf("Token_Fed"), "已喂养10个");
  EXPECT_EQ(game->textOf("Token_Count"), "x110");

  // The ten already fed must outlast the refresh after a fight: filling up then asks for 100 - 10
  // = 90.
  awaitEndOfFight();
  tapAndSettle("Btn_FeedFull");
  EXPECT_TRUE(game->shows("(还需喂养:90)"));
  tapAndSettle("Btn_Confirm");
  EXPECT_EQ(game->textOf("Token_Fed"), "已喂养100个");
  tapAndSettle("Btn_FeedFull");
  EXPECT_TRUE(game->shows("勾玉已喂满,快给宠物升级吧!"));
  // Of the 120 magatama 20 are left, too few for a hundred, and the shortage is what gets reported
  // although the pet is full.
  tapAndSettle("Btn_Feed100");
  EXPECT_TRUE(game->shows("你的岳之勾玉不足,快去寻找勾玉吧!"));
  tapAndSettle("Btn_Cancel");

  tapAndSettle("Btn_LevelUp");
  tapAndSettle("Btn_Confirm");
  EXPECT_EQ(pet("玛蕾").level, 10);
  EXPECT_EQ(level(), "0 转 10 级");
  // From level 10 on the pet asks for another kind of magatama.
  EXPECT_EQ(game->textOf("Train_Tips"), "你需要给宠物喂养涛之勾玉");
}

}  // namespace
}  // namespace vaxo
