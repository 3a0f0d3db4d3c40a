/*
 * Checks how answers change the player that the model keeps: money, bags, pets, slots and times.
 * Each test calls a method, lets a scripted answer in and compares the player's fields with the
 * values worked out from the starting record. A body given to settleWith also answers the requests
 * followed by a plain settle(), so many expected totals are sums over several calls.
 */
#include "app/model/model_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;

class PlayerPatchesTest : public ModelTest {
 protected:
  std::vector<Guid> petGuids() const {
    // The order is kept as the role holds it, which lets a test see whether a pet was replaced in
    // place or removed and added again.
    std::vector<Guid> guids;
    for (const Pet& pet : role.pets) guids.push_back(pet.id);
    return guids;
  }

  // Stays valid only while no test here calls build() again.
  Player& role = build();
};

/// A reply that keeps the value of a success.
template <class T>
Reply<T> into(std::optional<T>& kept) {
  // The optional is held by reference and must outlive the settling of the request. Meant for
  // answers that should succeed, since the value is taken without a check.
  return [&kept](Result<T> result) { kept = result.value(); };
}

TEST_F(PlayerPatchesTest, ARebornRoleWearsAnyLevel) {
  // At level 35 the role would be refused e3, which needs 41; one reincarnation lifts that limit.
  role.reincarnation = 1;
  role.changeEquipment("e3");
  EXPECT_EQ(settleWith(R"({"att": 130, "position3": "e3"})"), "block, event");
  EXPECT_THAT(role.getEquipmentsBagGUIDs(), ElementsAre("e1", "e2"));
}

TEST_F(PlayerPatchesTest, ASalePaysAndRemovesTheThing) {
  role.sellGures("p3", ItemType::Pet, nullptr);
  // Both numbers are gains, not new totals, and one of them comes as text.
  settleWith(R"({"scoin": "120", "fget": 3})");
  EXPECT_THAT(host.lastBlock, ElementsAre(NoticeLine{"你获得了 120 石币!", NoticeColor::YELLOW},
                                          NoticeLine{"你获得了 3 火种!", NoticeColor::ORANGE}));
  EXPECT_THAT(petGuids(), ElementsAre("p1", "p2", "p4"));

  // The kind decides where the thing is looked for. Sold as a property, e2 still pays, making
  // 50000 + 120 + 120, but the piece stays, and neither the event nor the callback follows.
  role.sellGures("e2", ItemType::Property, probe);
  EXPECT_EQ(settle(), "block");
  EXPECT_EQ(role.scoin, 50240);
  EXPECT_TRUE(role.equips.contains("e2"));
}

TEST_F(PlayerPatchesTest, OnlyNormalSmeltingAddsWhatItGained) {
  std::optional<SmeltResult> result;
  role.smeltByGuids({"e2"}, false, into(result));
  // fireVal 30 takes the fire seed from 90 to 60, while smeltVal 5 is added to smelt, from 7 to
  // 12.
  settleWith(R"({"gainRes": [{"GUID": "e4", "QZID": 10002}], "fireVal": 30, "smeltVal": 5,
                 "coals": 2, "out": [{"QZID": 30001, "COUNT": 6}]})");
  EXPECT_THAT(role.getEquipmentsBagGUIDs(), ElementsAre("e3", "e4"));
  EXPECT_EQ(role.getFireSeed(), 60);
  EXPECT_EQ(role.smelt, 12);
  EXPECT_EQ(result.value().pieces.at(0).name, "骨盔");
  EXPECT_EQ(result->coals, 2);
  EXPECT_EQ(result->out.at(0).COUNT, 6);

  // The same answer names e4 again. Here it is only reported: e3 and e4 go, nothing is added, and
  // the worn e1 is left alone.
  role.smeltByGuids({"e3", "e4"}, true, into(result));
  settle();
  EXPECT_EQ(role.equips.size(), 1);
  EXPECT_EQ(result->gainRes.at(0).QZID, 10002);
}

TEST_F(PlayerPatchesTest, TheForgeChargesItsRefresh) {
  std::optional<ForgeRefresh> refresh;
  role.refreshForgeEquipment(true, into(refresh));
  settleWith(R"({"QZID": 10001, "COST": 80, "LUKR": 2})");
  EXPECT_EQ(refresh.value().offer.cost, 80);
  EXPECT_EQ(refresh->LUKR, 2);
  role.refreshForgeEquipment(false, nullptr);
  settle();
  // The two refreshes together cost 20 dcoin and 2000 scoin. The COST of 80 is the price of the
  // offered piece and isn't charged.
  EXPECT_EQ(role.dcoin, 480);
  EXPECT_EQ(role.scoin, 48000);

  role.refreshForgeEquipment(false, nullptr);
  // STONE is the new balance, not a price: scoin becomes 5000 instead of falling by that much.
  settleWith(R"({"QZID": 10001, "STONE": 5000})");
  EXPECT_EQ(role.scoin, 5000);
  EXPECT_EQ(role.equips.size(), 3);
}

TEST_F(PlayerPatchesTest, StrengtheningAndInheritingReplaceThePieces) {
  role.getEquipStr("e1", "p1", false, false, Protection::kNone, nullptr);
  settleWith(R"({"equip": {"GUID": "e1", "QZID": 10001, "strengthlevel": 3}})");
  EXPECT_EQ(role.wornIn(2)->strengthlevel, 3);

  role.getEquipInherit("e1", "e2", false, false, nullptr);
  // The returned pieces have no GUID, so they take over the places of e1 and e2 from the request.
  // The level moves from the worn piece to the spare one.
  settleWith(R"({"from": {"QZID": 10001}, "to": {"QZID": 10001, "strengthlevel": 3}})");
  EXPECT_EQ(role.wornIn(2)->strengthlevel, 0);
  EXPECT_EQ(role.equips.find("e2")->strengthlevel, 3);
}

TEST_F(PlayerPatchesTest, PetsAreFedRenamedFusedAndReborn) {
  role.petEatMeats("p1", {{30172, 10}}, nullptr);
  settleWith(R"({"GUID": "p1", "QZID": 20001, "level": 9})");
  role.resetPetName("p1", "阿宝", nullptr);
  settle();
  // Ten of the 12 meats are gone, and renaming cost 10000 scoin.
  EXPECT_EQ(role.getProertyNumByQZID(30172), 2);
  EXPECT_EQ(role.pets.find("p1")->level, 9);
  EXPECT_EQ(role.pets.find("p1")->name, "阿宝");
  EXPECT_EQ(role.scoin, 40000);

  // A fused pet that keeps the main pet's GUID must not go with the used ones.
  role.getPetFuseThings("p1", "p2", "p3", nullptr);
  settle();
  // p1 now stands behind p4, because the used pets are removed first and the fused one is added at
  // the end.
  EXPECT_THAT(petGuids(), ElementsAre("p4", "p1"));

  // The first pet is used up and the second is replaced by the pet in the answer.
  role.serverForPetRein("p1", "p4", nullptr);
  settleWith(R"({"GUID": "p4", "QZID": 20002, "rein": 1})");
  EXPECT_THAT(petGuids(), ElementsAre("p4"));
  EXPECT_EQ(role.pets.find("p4")->rein, 1);
}

TEST_F(PlayerPatchesTest, TheArenaKeepsItsSlotsAndCharges) {
  role.pvpPetChange(2, "", nullptr);
  settleWith(R"({"cast": 10, "pets": ["p2"]})");
  role.cleanPetWeak(nullptr);
  settle();
  role.getPvPTargets(true, nullptr);
  settle();
  role.buyGuardTime(nullptr);
  // A time in milliseconds sent as text, too large for 32 bits.
  settleWith(R"("1700000000123")");

  EXPECT_EQ(role.petIn(PetSlot::kArena2), nullptr);
  EXPECT_EQ(role.pets.find("p1")->weak, 9);
  EXPECT_EQ(role.pets.find("p2")->weak, -1);
  // Three of the answers carry a cast of 10, yet it is charged just once: 500 - 10.
  EXPECT_EQ(role.dcoin, 490);
  EXPECT_EQ(role.scoin, 48000);
  EXPECT_EQ(role.guardtime, 1700000000123);
}

TEST_F(PlayerPatchesTest, AMapChangeLeavesTheCachedName) {
  // This first call matters: it caches the name, which the last check expects to outlast the move.
  EXPECT_EQ(role.getMapName(), "海滩");
  role.changeMapNetwork(1003, nullptr);
  // The map in the answer wins over the 1003 that was asked for.
  settleWith(R"({"map": "1002", "lasthunt": 50, "interval": 60})");
  EXPECT_EQ(role.getMapName() + role.getCurMapName(), "海滩丛林");
  EXPECT_EQ(std::tie(role.winrate, role.lasthunt, role.huntinterval), std::tuple(80, 50, 60));
}

TEST_F(PlayerPatchesTest, PurchasesTakeTheirDiamonds) {
  role.buyMagas(nullptr);
  settleWith(R"({"got": [{"QZID": 30176, "COUNT": 2}, {"QZID": 30177, "COUNT": 2}], "time": 77,
                 "cast": [{"QZID": 90005, "COUNT": 9}, {"QZID": 90019, "COUNT": 100}]})");
  EXPECT_EQ(role.getMagatamaYue(), 3);
  EXPECT_EQ(role.getMagatamaTao(), 0);
  EXPECT_EQ(role.buygouy, 77);

  role.buyBag(BagKind::kPets, nullptr);
  settleWith(R"({"cast": 30, "goods": ["g"]})");
  std::optional<Json> goods;
  role.refreshShopList(into(goods));
  settle();
  EXPECT_EQ(role.petslots, 15);
  // The 100 of 90019, then 30 each for the bag and the shop's refresh: 500 - 100 - 30 - 30. The 9
  // of 90005 isn't taken from the diamonds.
  EXPECT_EQ(role.dcoin, 340);
  EXPECT_EQ(goods.value().dump(), R"(["g"])");
}

TEST_F(PlayerPatchesTest, TheShopsGoodsComeInEitherForm) {
  // The goods are either the whole answer or its "goods" field; both must give the same list.
  for (const char* body : {R"({"g": 1})", R"({"goods": {"g": 1}, "next": 0})"}) {
    std::optional<ShopList> list;
    role.getShopList(into(list));
    settleWith(body);
    EXPECT_EQ(list.value().goods.dump(), R"({"g":1})");
  }
}

}  // namespace
}  // namespace vaxo
