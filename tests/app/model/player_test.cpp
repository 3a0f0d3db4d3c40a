/*
 * Builds players, pets and pieces from JSON records and checks what the model derives from them.
 * Most cases call build, which makes the fixture's current player from a record; player then
 * points at that same role. Later records are merged into it with refreshRoleData, and settle
 * returns the names of what was announced since, joined by commas. Static facts such as names and
 * positions come from the item tables, so several cases send a contradicting value to show which
 * side wins.
 */
#include "app/model/model_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using PlayerTest = ModelTest;

// The template beats the record where both give a value: position 7 is sent, but 2 is read back.
TEST_F(PlayerTest, APieceTakesItsTemplateAndSetsItsAddedPowerApart) {
  const Equipment axe(json(R"({"GUID": 17, "QZID": 10001, "position": 7, "level": 1,
    "strengthlevel": 5, "glevel": 2, "combateffectiveness": 1000, "sta": 4, "str": 3, "vam": 1.5})"));
  EXPECT_EQ(axe.id, "17");
  EXPECT_EQ(axe.position, 2);
  // The sent power of 1000 is a total. It is split into 400 added and 600 left, so the two parts
  // still sum to what was sent.
  EXPECT_EQ(axe.addedeffectiveness, 400);
  EXPECT_EQ(axe.combateffectiveness, 600);
  // The lists have an order of their own: the str line comes before the sta line although the
  // record sends sta first.
  EXPECT_THAT(axe.getSpecAttList(), ElementsAre("腕力 +3", "耐力 +4"));
  EXPECT_THAT(axe.getGodAttList(), ElementsAre("吸血 +1.5%"));

  // An id without a template gives placeholders, and the record's own name and position do not
  // fill the gap.
  const Equipment unknown(json(R"({"QZID": 19999, "position": 7, "name": "sent"})"));
  EXPECT_EQ(unknown.name, "unknow");
  EXPECT_EQ(unknown.position, 0);
  EXPECT_EQ(Property(json(R"({"QZID": 39999})")).name, "未知");
}

// Unlike a piece of equipment, a pet with an unknown id borrows a real template: 29999 becomes
// 20001.
TEST_F(PlayerTest, APetTakesItsTemplateItsGradeAndTheRolesSkills) {
  const Player& role = build(R"({
    "pets": [{"GUID": "a", "QZID": 29999, "npoe": 7, "nickname": "", "skills": ["s3", "s1", "s2"]},
             {"GUID": "b", "QZID": 20002, "nickname": "阿宝", "gradeSource": -1}],
    "skills": [{"GUID": "s1", "QZID": 50001}, {"GUID": "s2", "QZID": 50001},
               {"GUID": "s3", "QZID": 50002}]})");
  const Pet& stray = *role.pets.find("a");
  EXPECT_EQ(stray.QZID, 20001);
  // An empty nickname counts as none, so the template's name shows, followed by the grade letter.
  EXPECT_EQ(stray.name + stray.total, "小虎D");
  // The record's npoe of 7 is ignored in favour of the template's 2.
  EXPECT_THAT(stray.getNPList(), ElementsAre(FieldsAre("npof", 8), FieldsAre("npoe", 2),
                                             FieldsAre("npoo", 0), FieldsAre("npow", 0)));
  // The pet holds skill GUIDs, which are resolved through the role's list in the pet's order. s3
  // gives 50002 first; s1 and s2 are both 50001, which appears once.
  EXPECT_THAT(stray.getSkills(role.skills), ElementsAre(50002, 50001));
  // A given nickname replaces the template's name, and a gradeSource of -1 leaves the grade empty.
  EXPECT_EQ(role.pets.find("b")->name + role.pets.find("b")->total, "阿宝");

  std::string grades;
  // Each lower bound belongs to the better grade: 21000 is S while 20999.9 is A, and 2100, 210 and
  // 21 just reach A, B and C.
  for (const double growth : {21000.0, 20999.9, 2100.0, 210.0, 21.0, 20.0}) {
    grades += growthGrade(growth);
  }
  EXPECT_EQ(grades, "SAABCD");
}

TEST_F(PlayerTest, SortsThingsIntoBagsAndCountsThem) {
  Player& role = build(R"({
    "props": [{"GUID": "a", "QZID": 30200, "count": 1}, {"GUID": "b", "QZID": 30200, "count": 4},
              {"GUID": "a", "QZID": 30200, "count": 3}, {"GUID": "c", "QZID": 39999, "count": -2},
              {"GUID": "d", "QZID": 40000, "count": 1}, {"GUID": "e", "QZID": 30176, "count": -4}],
    "others": [{"GUID": "m1", "QZID": 41001}, {"GUID": "m3", "QZID": 41003}],
    "tasks": [{"GUID": "t1", "QZID": 60001, "count": 1}, {"GUID": "t2", "QZID": 60003}]})");
  EXPECT_EQ(role.getFireSeed(), 3);
  // The second entry for GUID a replaces the first instead of adding to it, so the stacks are 3
  // and 4, not 1, 4 and 3.
  EXPECT_EQ(role.getProertyNumByQZID(30200), 7);
  EXPECT_EQ(role.getProertyNumByQZID(39999), 0);
  EXPECT_EQ(role.getProertyNumByQZID(40000), 0);
  // A count below 0 in an answer is none, for the counters that pages show too.
  EXPECT_EQ(role.getMagatamaYue(), 0);
  // 40000 exists although its property count is 0, so the existence check looks wider than the bag
  // which that count covers.
  EXPECT_TRUE(role.chkQzExist(40000));
  EXPECT_FALSE(role.chkQzExist(39999));
  // This check also needs a count: 60003 was sent without one and does not pass.
  EXPECT_TRUE(role.chkQzExistCount(60001));
  EXPECT_FALSE(role.chkQzExistCount(60003));
  // Mark 41001 stands for map 1001. The higher mark 41003 does not raise the answer.
  EXPECT_EQ(role.getMaxMapId(), 1001);

  // Adding works on an id that is already held; for 30201 there is no stack to grow, so the call
  // reports false.
  EXPECT_FALSE(role.addProertyNum(30201, 1));
  EXPECT_TRUE(role.addProertyNum(30200, 10));
  role.fireSeedCast(2);
  role.fireSeedCast(-5);
  EXPECT_EQ(role.getProertyNumByQZID(30200), 13);
}

TEST_F(PlayerTest, KnowsWhatIsInItsSlots) {
  const Player& role = build();
  EXPECT_THAT(role.getEquipBagInfo(), FieldsAre(2, 30));
  EXPECT_THAT(role.getPetBagInfo(), FieldsAre(4, 10));
  EXPECT_THAT(role.getEquipmentsBagGUIDs(), ElementsAre("e2", "e3"));
  // The search covers worn pieces as well as the bag and leaves out the piece whose GUID is passed
  // last.
  EXPECT_THAT(role.sortInEquipments(&Equipment::position, 2, "e2"), ElementsAre(role.wornIn(2)));
  EXPECT_EQ(role.wornIn(9), nullptr);
  EXPECT_EQ(role.slotOf("p2"), PetSlot::kArena2);
  // An empty GUID must not match a slot that holds nothing.
  EXPECT_EQ(role.slotOf(""), std::nullopt);
  EXPECT_THAT(role.getRoleLook(), FieldsAre(901, 20002));
  EXPECT_EQ(role.getRoleIconImage() + role.getRoleIconImage(902), "first.pngsecond.png");
}

TEST_F(PlayerTest, DerivesProgressFromItsFields) {
  // The percentage is cut, not rounded, so 99.9 shows as 99 and 100 is not shown early. Too much
  // experience is capped at 100.
  EXPECT_EQ(build(R"({"exp": 999, "nxtexp": 1000})").getExpInfo(), "当前经验: 999/1000  (99%)");
  EXPECT_EQ(build(R"({"exp": 12, "nxtexp": 10})").getExpInfo(), "当前经验: 12/10  (100%)");
  EXPECT_EQ(build(R"({"level": 140})").getExpInfo(), "你已满级,马上开启转生之路");
  // The player is now the level 140 role from the build above; at that level the ratio is full
  // whatever the experience fields say.
  EXPECT_EQ(player->getExpPercentage(), 1);

  EXPECT_EQ(build(R"({"reincarnation": 2, "reinmark": 1})").getReinmarkLevel(), 2);
  EXPECT_EQ(build(R"({"reincarnation": 2, "reinmark2": 1})").getReinmarkLevel(), 5);

  // The first card ends at a time in the same unit as kNow and lifts the level to at least 4 until
  // then: 2 becomes 4, 6 stays 6. At exactly kNow it has ended. Doubled braces are literal ones to
  // fmt.
  const auto vipWithCard = [this](int sent, int until) {
    return build(fmt::format(R"({{"vip": {}, "firstcard": {}}})", sent, until)).vip;
  };
  EXPECT_EQ(vipWithCard(2, kNow + 1), 4);
  EXPECT_EQ(vipWithCard(6, kNow + 1), 6);
  EXPECT_EQ(vipWithCard(2, kNow), 2);
}

// Each word is hexadecimal and holds 30 pets, the highest bit first. In 20000001, bit 29 is pet
// 20001 and bit 0 is pet 20030; the second word starts at 20031, so its bit 1 is 20059. The scan
// runs past both ends of the handbook to catch stray matches.
TEST_F(PlayerTest, ReadsTheHandbookBitsAgainAfterAMerge) {
  const auto recorded = [this] {
    std::vector<int> ids;
    for (int qzid = 19990; qzid < 20100; ++qzid) {
      if (player->chkPetGot(qzid)) ids.push_back(qzid);
    }
    return ids;
  };
  EXPECT_EQ(build(R"({"petRecord": "20000001;2"})").getPetGotNumStr(), "图鉴:3/90");
  EXPECT_THAT(recorded(), ElementsAre(20001, 20030, 20059));
  // The new record replaces the old bits. Anything kept from before the merge would show up beside
  // 20031.
  player->refreshRoleData(json(R"({"petRecord": "0;20000000"})"));
  EXPECT_THAT(recorded(), ElementsAre(20031));
}

TEST_F(PlayerTest, AMergeAnnouncesWhatChangedAndReplacesEveryScalar) {
  Player& role = build(R"({"att": 100, "cri": 5.2, "def": 50, "hit": 1, "tou": 3, "dcoin": 9,
                           "position1": "e1", "equips": [{"GUID": "e1", "QZID": 10001}]})");
  // att arrives as text and is still compared as a number. The hit change of -0.123 shows as
  // -0.13, so the cut goes downwards. tou, which the record leaves out, gets no line.
  const Json record = json(R"({"att": "112", "cri": 5.7, "def": 45, "hit": 0.877, "hp": 7})");
  role.refreshRoleData(record);
  EXPECT_EQ(settle(), "block, event");
  EXPECT_THAT(host.lastBlock, ElementsAre(NoticeLine{"攻击力+12", NoticeColor::YELLOW},
                                          NoticeLine{"防御力-5", NoticeColor::RED},
                                          NoticeLine{"命中-0.13", NoticeColor::RED},
                                          NoticeLine{"暴击+0.5%", NoticeColor::GREEN}));
  // A scalar that the record omits falls back to its default rather than keeping the old 9.
  EXPECT_EQ(role.dcoin, 0);
  // Lists behave differently: equips was not sent, so e1 is kept. Its slot field was reset, so the
  // piece now counts as being in the bag.
  EXPECT_THAT(role.getEquipmentsBagGUIDs(), ElementsAre("e1"));

  // The same record again changes no number, so no block of notices appears, but listeners still
  // get the event.
  role.refreshRoleData(record);
  EXPECT_EQ(settle(), "event");
  // An empty object is no record at all: it raises nothing and must not reset the scalars, which
  // is why att stays 112.
  role.refreshRoleData(json("{}"));
  EXPECT_EQ(settle(), "");
  EXPECT_EQ(role.att, 112);
}

// Wrong types, dangling GUIDs and huge numbers must leave values that every query below can
// handle. Entries that are not objects or lack a GUID are dropped, and a list sent as an object or
// text counts as empty.
TEST_F(PlayerTest, AnAbsurdRecordGivesAModelThatCanBeAsked) {
  const Player& role = build(R"({
    "level": [], "name": {}, "exp": -1e300, "nxtexp": 1e300, "reincarnation": -7, "map": 1e99,
    "petRecord": "zz;;ffffffffffffffffffffffff", "position1": "gone", "onridepet": "gone",
    "pets": [null, 5, {"QZID": 20001}], "equips": {"GUID": "e1"}, "skills": "none",
    "props": [{"GUID": "a", "QZID": 30200, "count": 1e300},
              {"GUID": "b", "QZID": 30200, "count": 1e300}]})");
  EXPECT_THAT(role.pets, IsEmpty());
  EXPECT_EQ(role.getEquipBagInfo().used, 0);
  EXPECT_EQ(role.wornIn(1), nullptr);
  EXPECT_EQ(role.getRoleLook().mount, std::nullopt);
  EXPECT_EQ(role.getReinmarkLevel(), 5);
  EXPECT_EQ(role.getMapName(), "");
  EXPECT_FALSE(role.chkPetGot(20001));
  // Two counts of 1e300 must neither overflow when converted nor wrap below zero when added.
  EXPECT_GT(role.getProertyNumByQZID(30200), 0);
  EXPECT_THAT(role.getExpInfo(), testing::EndsWith("%)"));
}

}  // namespace
}  // namespace vaxo
