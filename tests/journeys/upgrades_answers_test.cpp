// The upgrade dialogs against a server that answers as each test says.

#include "app/model/player.h"
#include "app/routes.h"
#include "support/scripted_session.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

const std::string kSword = R"({"GUID": "s", "QZID": 10215, "quality": 4, "strengthlevel": 3})";
const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");

class UpgradesAnswers : public ScriptedSession {
 protected:
  // Later expectations count from these balances, such as the 900000 scoin and the 50 of item
  // 30001.
  void SetUp() override {
    enter(R"("scoin": 900000, "equips": [)" + kSword + R"(],
      "pets": [{"GUID": "p", "QZID": 20001, "level": 5}],
      "tasks": [{"GUID": "t", "QZID": 60015, "count": 1}],
      "props": [{"GUID": "st", "QZID": 30001, "count": 50},
                {"GUID": "m1", "QZID": 30321, "count": 60}, {"GUID": "m2", "QZID": 30317, "count": 60},
                {"GUID": "m3", "QZID": 30322, "count": 60}, {"GUID": "m4", "QZID": 30320, "count": 60}])");
  }

  void settle() { game.wait(0.2); }

  void tap(const Selector& target) {
    game.tap(target);
    settle();
  }

  // Choosing the pet brings the preview, so a test must set its /strpre answer before calling
  // this.
  void openIntensifyWithLuckPet() {
    routes::openEquipIntensify({.guid = "s"});
    settle();
    tap("Btn_LuckPet");
    game.tapAt(game.get("pet_bag_item").rect.center());
    settle();
  }
};

TEST_F(UpgradesAnswers, APreviewWithoutItsCostsOpensNoBoxAndForgetsThePet) {
  // The answer has neither "money" nor "wing", which the complete preview in the next test
  // carries, so it is treated as a failed request.
  peer.answer("/strpre", R"({"rate": 90, "stone": 2, "equip": {"strengthlevel": 4}})");
  openIntensifyWithLuckPet();
  EXPECT_TRUE(game.shows("请求失败,请检查网络环境"));
  EXPECT_EQ(game.textOf("Luck_Line"), "运气指数");
  // The pet was dropped along with the preview, so the attempt stops at asking for one.
  tap("Btn_Intensify");
  EXPECT_TRUE(game.shows("请先选择你的强化宠物"));
  EXPECT_FALSE(game.has("msg_box"));
}

TEST_F(UpgradesAnswers, ANegativeChargeNeverAddsToTheBalances) {
  peer.answer("/strpre", R"({"rate": 85.5, "stone": 2, "money": 3000, "wing": 0,
    "equip": {"strengthlevel": 4, "att": 12, "hp": 40.5}})");
  openIntensifyWithLuckPet();
  EXPECT_EQ(game.textOf("Luck_Line"), "运气指数:大吉");
  EXPECT_EQ(game.textOf("After_Stat_1"), "生命值 +40.5");
  // Odd values are tamed one by one. The charge of -3000 leaves scoin at 900000 instead of raising
  // it to 903000, the string "2.9" counts as 2 stones, so 50 become 48, and level 4.7 is announced
  // as 4.
  peer.answer("/srtequip", R"({"money": -3000, "stone": "2.9",
    "equip": {"GUID": "s", "QZID": 10215, "quality": 4, "strengthlevel": 4.7}})");
  tap("Btn_Intensify");
  tap(kConfirm);
  EXPECT_TRUE(game.shows("强化成功,装备升级为4级!"));
  EXPECT_EQ(app->player->scoin, 900000);
  EXPECT_EQ(app->player->getProertyNumByQZID(30001), 48);
}

TEST_F(UpgradesAnswers, AnyRecordIsASuitUpgradeAndEveryAnswerFetchesTheRole) {
  // Each attempt fetches the role again, so this answer must keep listing the piece and enough
  // materials for the next one.
  peer.answer("/role", role(R"("equips": [{"GUID": "s", "QZID": 10215, "quality": 4}],
    "props": [{"GUID": "m1", "QZID": 30321, "count": 60}, {"GUID": "m2", "QZID": 30317, "count": 60},
              {"GUID": "m3", "QZID": 30322, "count": 60}, {"GUID": "m4", "QZID": 30320, "count": 60}])"));
  routes::openEquipSuitUp({.guid = "s"});
  settle();
  // Reading the requests also uses them up, so the checks in the loop see those of their own
  // attempt alone.
  asked({"/"});
  // All three are valid JSON but none is a record, so they count as failures, yet the role is
  // still fetched after each.
  for (const char* body : {"7", "[]", "null"}) {
    peer.answer("/suitup", body);
    tap("Btn_Suit_Normal");
    tap(kConfirm);
    EXPECT_TRUE(game.shows("请求失败,请检查网络环境")) << body;
    EXPECT_FALSE(game.shows("套装升级成功")) << body;
    EXPECT_THAT(asked({"/suitup", "/role"}),
                ElementsAre("/suitup equipid=s uptype=normal", StartsWith("/role")))
        << body;
    // Lets the notices go, so that the next body is not judged by the last one's.
    game.wait(3);
  }

  // A bare JSON string is a refusal in the server's words and is shown as it came.
  peer.answer("/suitup", R"("材料不够哦")");
  tap("Btn_Suit_Normal");
  tap(kConfirm);
  EXPECT_TRUE(game.shows("材料不够哦"));
  // No field of a success is read, so a record without any is one too.
  for (const char* body : {R"({"equip": {}})", "{}"}) {
    peer.answer("/suitup", body);
    game.wait(3);
    tap("Btn_Suit_Normal");
    tap(kConfirm);
    EXPECT_TRUE(game.shows("套装升级成功")) << body;
  }
}

}  // namespace
}  // namespace vaxo
