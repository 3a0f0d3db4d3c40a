/*
 * Covers what a role pays for its own growth: resetting elements and talents, renaming itself or a
 * pet, rebirth, magatama and pets made from pieces. Prices are checked at their edges by patching
 * the balance to exactly the price or one below it. Where a request could be refused on several
 * grounds, the expected message shows which check answers. Some cases continue from the state that
 * earlier steps left, so the order of their patches matters.
 */
#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

constexpr int kMagatamaYue = 30176;
constexpr int kMagatamaYan = 30178;
constexpr int kRubyPiece = 30314;
constexpr int kRuby = 20206;
// Built from the ids of the piece that is paid and the pet that is received, so it has to change
// together with the two constants above.
const std::string kRubyExchange = "EXC_30314_2_20206";

class ServerGrowth : public ServerTest {
 protected:
  std::int64_t field(const char* key) { return role(gamer).at(key); }
  void grant(int qzid, std::int64_t count) { server->grant(gamer.name, qzid, count); }

  const Gamer gamer = newGamer("阿一");
  // Must stay below gamer: members are initialised in the order of their declaration, and this one
  // asks the server about that role.
  const std::string spirit = role(gamer).at("pets").at(0).at("GUID");
};

TEST_F(ServerGrowth, ResetsCostMoreEachTimeUpToACap) {
  struct Case {
    const char* element;
    int resetsSoFar;
    int elementPrice;
    int talentPrice;
  };
  // The price rises by one step for each earlier reset, 2000 for elements and 1000 for talents,
  // and stops at the fifth step. After 3 resets it is 4 x 2000 = 8000; after 9 it is 10000, not
  // 20000. Neighbouring cases name different elements, because a reset to the element the role
  // already has is refused.
  for (const Case& each : {Case{"npoo", 0, 2000, 1000}, Case{"npoe", 3, 8000, 4000},
                           Case{"npow", 4, 10000, 5000}, Case{"npoo", 9, 10000, 5000}}) {
    // Balance, counters and spent points are set anew for each case, since the resets change them
    // all.
    patch(gamer, {{"dcoin", 20000},
                  {"npreset", each.resetsSoFar},
                  {"attrreset", each.resetsSoFar},
                  {"basevit", 5},
                  {"basestr", 6},
                  {"skillpoints", 1}});
    const Json element = ask(gamer, "/npreset", {{"np", each.element}});
    EXPECT_EQ(element.at("dcoin"), 20000 - each.elementPrice) << each.resetsSoFar;
    EXPECT_EQ(element.at(each.element), 10);
    // With the chosen element at 10, a total of 10 means that nothing stayed behind in the other
    // three.
    int elements = 0;
    for (const char* key : {"npoe", "npoo", "npof", "npow"}) elements += element.at(key).get<int>();
    EXPECT_EQ(elements, 10);
    EXPECT_EQ(element.at("npreset"), each.resetsSoFar + 1);

    // Paid from what the element reset left. At the cap that is 20000 - 10000 - 5000 = 5000, so
    // the balance suffices in every case.
    const Json talents = ask(gamer, "/attrreset");
    EXPECT_EQ(talents.at("dcoin"), 20000 - each.elementPrice - each.talentPrice);
    // The 5 and 6 spent points return to the 1 that was still free.
    EXPECT_EQ(talents.at("skillpoints"), 12);
    EXPECT_EQ(talents.at("basevit"), 0);
    EXPECT_EQ(talents.at("attrreset"), each.resetsSoFar + 1);
  }
}

TEST_F(ServerGrowth, ResetsAreRefusedBeforeAnythingChanges) {
  patch(gamer, {{"dcoin", 1999}, {"basevit", 3}});
  // The balance is one diamond short for any element, yet npof, the one a new role has, gets its
  // own message: that check comes before the price.
  expectRefused(gamer, {{"/npreset", {{"np", "npoe"}}, "钻石不足"},
                        {"/npreset", {{"np", "npof"}}, "你已经是这个属性了"},
                        {"/npreset", {{"np", "hp"}}},
                        {"/npreset", {}}});
  patch(gamer, {{"dcoin", 999}});
  expectRefused(gamer, {{"/attrreset", {}, "钻石不足"}});
  // Enough diamonds now, but no talent point has been spent, so there is nothing to give back.
  patch(gamer, {{"dcoin", 5000}, {"basevit", 0}});
  expectRefused(gamer, {{"/attrreset", {}, "你还没加点哦~"}});
}

TEST_F(ServerGrowth, NamesAreCheckedAgainAndPaidFor) {
  // This role exists only to occupy the name.
  newGamer("阿二");
  // Pays for exactly one new name and one new pet name. The refusals come first, while both are
  // affordable, so lack of money cannot be their cause.
  patch(gamer, {{"dcoin", 1000}, {"scoin", 10000}});
  expectRefused(gamer, {{"/newName", {{"name", "阿二"}}, "这个名字已经有人用了"},
                        {"/newName", {{"name", "官方小助手"}}, "名字包含敏感词汇"},
                        {"/newName", {{"name", "一二三四五六七"}}},
                        {"/newName", {{"name", "阿 三"}}},
                        {"/newName", {{"name", "sys"}}},
                        {"/newPetName", {{"name", "小GM"}, {"guid", spirit}}, "名字包含敏感词汇"},
                        {"/newPetName", {{"name", "小白"}, {"guid", "nobody"}}},
                        {"/newPetName", {{"name", "[白]"}, {"guid", spirit}}}});

  EXPECT_EQ(ask(gamer, "/newPetName", {{"name", "小白"}, {"guid", spirit}}).at("nickname"), "小白");
  EXPECT_EQ(field("scoin"), 0);
  expectRefused(gamer, {{"/newPetName", {{"name", "小黑"}, {"guid", spirit}}, "石币不足"}});

  EXPECT_EQ(ask(gamer, "/newName", {{"name", "阿三"}}).at("dcoin"), 0);
  // The const gamer object keeps the name it was made with, and role() still finds the renamed
  // role through it.
  EXPECT_EQ(role(gamer).at("name"), "阿三");
  EXPECT_EQ(attempt(gamer, "/newName", {{"name", "阿四"}}).at("error"), "钻石不足");
}

TEST_F(ServerGrowth, ARebirthNeedsTheKingAndKeepsAShareRaisedByMagatama) {
  // One level short, with the king already beaten, so the level alone is refused.
  patch(gamer, {{"level", 119},
                {"reinmark", 1},
                {"basevit", 1000},
                {"basestr", 125},
                {"basesta", 0},
                {"basespd", 40},
                {"skillpoints", 7}});
  expectRefused(gamer, {{"/rein", {}, "请先升到120级后再来踏上转生之路!!!"}});
  patch(gamer, {{"level", 120}, {"reinmark", 0}});
  expectRefused(gamer, {{"/rein", {}, "请先战胜精灵王"}});
  // Level and mark are in order here; five rebirths are the limit.
  patch(gamer, {{"level", 130}, {"reincarnation", 5}, {"reinmark4", 1}});
  expectRefused(gamer, {{"/rein", {}, "你已经5转了！！！"}});

  patch(gamer, {{"reincarnation", 0}, {"reinmark", 1}});
  // Each piece adds a hundredth of a percent to the 10% share that is kept: 150 give 11.50% for
  // vitality and 1000 give 20% for strength. Speed gets none.
  grant(kMagatamaYue, 150);
  grant(kMagatamaYan, 1000);
  // Taken after the last patch, so the differences below come from the rebirth alone.
  const Json before = role(gamer);
  const Json reborn = ask(gamer, "/rein");
  EXPECT_EQ(reborn.at("reincarnation"), 1);
  EXPECT_EQ(reborn.at("level"), 1);
  // A fixed 50; the 7 points that were still free are not added.
  EXPECT_EQ(reborn.at("skillpoints"), 50);
  EXPECT_EQ(reborn.at("basevit"), 0);
  EXPECT_EQ(reborn.at("basestr"), 0);
  // Vitality keeps 11.50 % of 1000, strength 20 % of 125, and speed the plain 10 % of 40.
  const auto lost = [&](const char* key) {
    // The kept share lives on in the total attribute, while the base value falls to 0. Vitality
    // drops by 885 and not by 1000.
    return before.at(key).get<int>() - reborn.at(key).get<int>();
  };
  EXPECT_EQ(lost("vit"), 1000 - 115);
  EXPECT_EQ(lost("str"), 125 - 25);
  EXPECT_EQ(lost("spd"), 40 - 4);
  expectRefused(gamer, {{"/rein", {}, "请先升到120级后再来踏上转生之路!!!"}});
  patch(gamer, {{"level", 120}});
  // The mark that allowed the first rebirth does not open the second.
  expectRefused(gamer, {{"/rein", {}, "请先战胜精灵王"}});
}

TEST_F(ServerGrowth, MagatamaCostFiftyDiamonds) {
  patch(gamer, {{"dcoin", 50}});
  const Json bought = ask(gamer, "/buymag");
  ASSERT_EQ(bought.at("got").size(), 1);
  const int kind = bought.at("got").at(0).at("QZID");
  // Which of the four consecutive kinds is drawn is left open, so the checks below use the kind
  // and count from the answer.
  EXPECT_GE(kind, kMagatamaYue);
  EXPECT_LE(kind, kMagatamaYue + 3);
  EXPECT_EQ(countOf(gamer, kind), bought.at("got").at(0).at("COUNT"));
  EXPECT_EQ(bought.at("cast"), Json::parse(R"([{"QZID": 90019, "COUNT": 50}])"));
  EXPECT_EQ(bought.at("time"), kStartSeconds);
  EXPECT_EQ(field("buygouy"), kStartSeconds);
  expectRefused(gamer, {{"/buymag", {}, "钻石不足"}});
}

TEST_F(ServerGrowth, PetPiecesMakeAPetOfGradeAOrBetter) {
  // One piece short of the fifty that the exchange takes.
  grant(kRubyPiece, 49);
  expectRefused(gamer, {{"/excinv", {{"excid", kRubyExchange}}, "鲁比碎片不足"},
                        {"/excinv", {{"excid", "EXC_30314_2_20001"}}, "没有这种兑换"}});
  grant(kRubyPiece, 1);
  EXPECT_EQ(ask(gamer, "/excinv", {{"excid", kRubyExchange}}),
            Json::parse(R"([{"QZID": 20206, "COUNT": 1}])"));
  EXPECT_EQ(countOf(gamer, kRubyPiece), 0);
  // A named copy, because ruby refers into it and must not outlive it. A new pet is appended, so
  // the last entry is the one just made.
  const Json pets = role(gamer).at("pets");
  const Json& ruby = pets.at(pets.size() - 1);
  EXPECT_EQ(ruby.at("QZID"), kRuby);
  for (const char* grade : {"growthHpEva", "growthAttEva", "growthDefEva", "growthDexEva"}) {
    EXPECT_TRUE(ruby.at(grade) == "A" || ruby.at(grade) == "S") << grade;
  }

  // The pieces are used up by now, but the full stable is what is reported, so room is checked
  // before the price.
  patch(gamer, {{"petslots", static_cast<int>(pets.size())}});
  expectRefused(gamer, {{"/excinv", {{"excid", kRubyExchange}}, "兽栏已满,请先清理兽栏"}});
}

}  // namespace
}  // namespace vaxo::server
