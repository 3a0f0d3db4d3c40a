/*
 * Sends gear, pet and trade requests to a test server and checks both the replies and the role
 * they leave behind. The fixture holds one gamer whose starting weapon and spirit are known by
 * GUID. Tests patch the role or grant items to set the scene, act through the endpoints, then read
 * the role back. An expectRefused entry gives a path, a body and, in some cases, the reply text.
 */
#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

constexpr int kFirstShield = 10101;
constexpr int kLevel10Shield = 10102;
constexpr int kRabbit = 20001;
constexpr int kTamePig = 20008;
constexpr int kMossDragon = 20041;
constexpr int kMossDragonPermit = 31041;
constexpr int kMossDragonRidingMark = 47041;

class ServerBags : public ServerTest {
 protected:
  // Patches the new shield's entry by its GUID, so a test can own several shields that differ only
  // in quality and lock.
  std::string givePiece(int quality, bool locked = false) {
    const std::string guid = give(gamer, kFirstShield);
    patch(gamer, {{"equips", {{guid, {{"quality", quality}, {"lock", locked}}}}}});
    return guid;
  }

  std::int64_t field(const char* key) { return role(gamer).at(key); }

  // The gamer must stay declared ahead of the two GUIDs: members are initialised in declaration
  // order, and both of these read the role through it.
  const Gamer gamer = newGamer("阿一");
  const std::string weapon = role(gamer).at("equips").at(0).at("GUID");
  const std::string spirit = role(gamer).at("pets").at(0).at("GUID");
};

TEST_F(ServerBags, WornPiecesCountUntilTheyAreTakenOff) {
  const std::string shield = give(gamer, kLevel10Shield);
  patch(gamer, {{"level", 4}});
  expectRefused(gamer, {{"/changeEquip", {{"pos", 1}, {"guid", shield}}, "不能使用大于5级的装备"},
                        {"/changeEquip", {{"pos", 1}, {"guid", weapon}}},
                        {"/changeEquip", {{"pos", 9}}},
                        {"/changeEquip", {{"guid", weapon}}}});
  patch(gamer, {{"level", 5}});
  EXPECT_EQ(ask(gamer, "/changeEquip", {{"pos", 1}, {"guid", shield}}).at("position1"), shield);

  const auto bare = field("att");
  EXPECT_GT(ask(gamer, "/changeEquip", {{"pos", 2}, {"guid", weapon}}).at("att"), bare);
  // A position sent without a guid is emptied, and the reply then drops its key instead of sending
  // an empty one.
  const Json unarmed = ask(gamer, "/changeEquip", {{"pos", 2}});
  EXPECT_EQ(unarmed.at("att"), bare);
  EXPECT_FALSE(unarmed.contains("position2"));

  // The weapon taken off above lies in the bag and fills its single slot, so the shield has
  // nowhere to go.
  patch(gamer, {{"bagslots", 1}});
  expectRefused(gamer, {{"/changeEquip", {{"pos", 1}}, "背包已满,请先清理背包"}});
}

TEST_F(ServerBags, NobodyTouchesAnotherRolesThings) {
  const Gamer thief = newGamer("阿二");
  // The whole role is compared afterwards, so a refused request that still changed something would
  // show.
  const Json before = role(gamer);
  expectRefused(thief, {{"/changeEquip", {{"pos", 2}, {"guid", weapon}}},
                        {"/changePet", {{"pos", 1}, {"guid", spirit}}},
                        {"/lock", {{"guid", weapon}, {"lock", 1}}},
                        {"/sell", {{"guid", weapon}}},
                        {"/sell", {{"guid", spirit}}},
                        {"/sell", {{"guid", ""}}},
                        {"/sell", {}}});
  EXPECT_EQ(role(gamer), before);
}

TEST_F(ServerBags, ASalePaysWhatItAnswersAndSparesWhatIsLockedOrInUse) {
  const std::string special = give(gamer, item::kSpecialPet);
  ask(gamer, "/changeEquip", {{"pos", 2}, {"guid", weapon}});
  ask(gamer, "/changePet", {{"pos", 1}, {"guid", spirit}});
  ask(gamer, "/lock", {{"guid", special}, {"lock", 1}});
  expectRefused(gamer, {{"/sell", {{"guid", weapon}}},
                        {"/sell", {{"guid", spirit}}},
                        {"/sell", {{"guid", special}}}});

  // Leaving out the lock key unlocks the pet, as its sale below shows.
  ask(gamer, "/lock", {{"guid", special}});
  // The list is built before the first pass, so the piece already exists when the coins are first
  // read. One entry is a pet, the other a piece.
  for (const std::string& guid : {special, givePiece(2)}) {
    const auto coins = field("scoin");
    const auto seeds = countOf(gamer, item::kFireSeed);
    const Json sale = ask(gamer, "/sell", {{"guid", guid}});
    EXPECT_GT(sale.at("scoin"), 0);
    EXPECT_EQ(field("scoin") - coins, sale.at("scoin"));
    EXPECT_EQ(countOf(gamer, item::kFireSeed) - seeds, sale.at("fget"));
    expectRefused(gamer, {{"/sell", {{"guid", guid}}}});
  }
  EXPECT_EQ(field("lukval"), 800);
}

TEST_F(ServerBags, BulkSalesTakeOnlyIdleUnlockedThings) {
  ask(gamer, "/changeEquip", {{"pos", 2}, {"guid", weapon}});
  const std::string sold = givePiece(1);
  givePiece(1, true);
  givePiece(2);
  // The spirit is in use here through a PvP slot alone. With scoin at zero, the later balance is
  // exactly what the two bulk sales paid.
  patch(gamer, {{"onpvpfightpet1", spirit}, {"scoin", 0}});
  const std::string rabbit = give(gamer, kRabbit);
  ask(gamer, "/lock", {{"guid", give(gamer, kRabbit)}, {"lock", 1}});
  expectRefused(gamer, {{"/sellbyq", {{"quality", 5}}}, {"/sellbyq", {{"quality", -1}}}});

  const int forPieces = ask(gamer, "/sellbyq", {{"quality", 1}}).at("scoin");
  const int forPets = ask(gamer, "/onekeysellpet").at("sget");
  restart();
  EXPECT_EQ(field("scoin"), forPieces + forPets);
  // Of four pieces the worn weapon, the locked one and the one of quality 2 remain; of three pets,
  // the spirit and the locked rabbit.
  EXPECT_EQ(role(gamer).at("equips").size(), 3);
  EXPECT_EQ(role(gamer).at("pets").size(), 2);
  EXPECT_TRUE(thing(gamer, "equips", sold).is_null() && thing(gamer, "pets", rabbit).is_null());
}

TEST_F(ServerBags, ExpansionsCostWhatTheClientShowsUpToTheVipLimit) {
  patch(gamer, {{"dcoin", 49}, {"vip", 1}});
  expectRefused(gamer, {{"/buybag", {{"bag", 1}}, "钻石不足"}, {"/buybag", {{"bag", 3}}}});

  patch(gamer, {{"dcoin", 1000}});
  // The second purchase of each kind costs more. The four prices add up to 370, which takes 1000
  // diamonds down to 630.
  for (const auto& [bag, price] : {std::pair{1, 50}, {1, 60}, {2, 120}, {2, 140}}) {
    EXPECT_EQ(ask(gamer, "/buybag", {{"bag", bag}}).at("cast"), price);
  }
  EXPECT_EQ(field("dcoin"), 630);
  EXPECT_EQ(field("bagslots"), 30);
  EXPECT_EQ(field("petslots"), 20);
  EXPECT_EQ(field("dbbmark") + field("dbpmark"), 0);
  EXPECT_EQ(countOf(gamer, item::kTaskExpandBag) + countOf(gamer, item::kTaskExpandPen), 2);
  expectRefused(gamer, {{"/buybag", {{"bag", 1}}}, {"/buybag", {{"bag", 2}}}});
}

TEST_F(ServerBags, APetHoldsOneSlotAndAMountAddsToItsRider) {
  const std::string pig = give(gamer, kTamePig);
  const auto onFoot = field("hp");
  ask(gamer, "/changePet", {{"pos", 1}, {"guid", pig}});
  // The pig moves from position 1 to position 0, where it is ridden, and must vanish from
  // onfightpet1.
  const Json riding = ask(gamer, "/changePet", {{"pos", 0}, {"guid", pig}});
  EXPECT_EQ(riding.at("onridepet"), pig);
  EXPECT_FALSE(riding.contains("onfightpet1"));
  EXPECT_GT(riding.at("hp"), onFoot);
  EXPECT_EQ(ask(gamer, "/changePet", {{"pos", 0}}).at("hp"), onFoot);

  const std::string rabbit = give(gamer, kRabbit);
  const std::string dragon = give(gamer, kMossDragon);
  ask(gamer, "/changePet", {{"pos", 1}, {"guid", give(gamer, item::kSpecialPet)}});
  const std::string secondSpecial = give(gamer, item::kSpecialPet);
  // The pig could be ridden a moment ago; with a PvP slot holding it, the same request is refused.
  patch(gamer, {{"onpvpfightpet2", pig}});
  expectRefused(gamer, {{"/changePet", {{"pos", 0}, {"guid", rabbit}}, "这个宠物不能骑的哦!~"},
                        {"/changePet", {{"pos", 0}, {"guid", dragon}}, "额...你还不能骑它~"},
                        {"/changePet", {{"pos", 0}, {"guid", pig}}},
                        {"/changePet", {{"pos", 2}, {"guid", secondSpecial}}},
                        {"/changePet", {{"pos", 3}, {"guid", pig}}}});
  server->grant(gamer.name, kMossDragonRidingMark);
  EXPECT_EQ(ask(gamer, "/changePet", {{"pos", 0}, {"guid", dragon}}).at("onridepet"), dragon);
}

TEST_F(ServerBags, ThirtyIdlePetsBuyACertificateAndTheBestIsKept) {
  const Fields trade{{"qzid", kMossDragon}};
  const std::string best = give(gamer, kMossDragon);
  patch(gamer, {{"activity", "exriding"}, {"pets", {{best, {{"level", 20}}}}}});
  // With best this makes 29 dragons, one short of thirty, and the thirty rabbits neither fill the
  // gap nor buy anything themselves.
  server->grant(gamer.name, kMossDragon, 28);
  server->grant(gamer.name, kRabbit, 30);
  expectRefused(gamer,
                {{"/petexchangeriding", trade}, {"/petexchangeriding", {{"qzid", kRabbit}}}});

  // Now there are 31 dragons, of which thirty are paid. The spirit, 30 rabbits and the level 20
  // dragon stay, 32 pets in all.
  server->grant(gamer.name, kMossDragon, 2);
  EXPECT_EQ(ask(gamer, "/petexchangeriding", trade),
            Json::array({{{"QZID", kMossDragonPermit}, {"COUNT", 1}}}));
  EXPECT_EQ(countOf(gamer, kMossDragonPermit), 1);
  EXPECT_EQ(role(gamer).at("pets").size(), 32);

  // The feeding page walks this list from the pet's level on, so the two must agree.
  const Json list = ask(gamer, "/explist", {{"lv", 1}}).at("list");
  EXPECT_GE(list.size(), 139);
  // The list starts at the requested level 1, so level 20 sits at index 19. thing() gives null for
  // a pet that is gone and at() would throw on it, so this also proves that the best dragon was
  // kept.
  EXPECT_EQ(list.at(19), thing(gamer, "pets", best).at("nxtexp"));
}

}  // namespace
}  // namespace vaxo::server
