/*
 * Plays out family life through the endpoints: founding, joining by mail, ranks, expulsion,
 * handing over, donations, skills and rankings. The helpers prepare the cast: veteran makes a role
 * fit for a family, founder lets it found one, and kin writes others straight into that family.
 * Family state is shared by its members, so tests often act as one gamer and read the result as
 * another. Steps that cost family funds need fund to run first, since a new family has none.
 */
#include <functional>

#include <gmock/gmock.h>

#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using testing::ElementsAre;

constexpr auto kLeader = "kfamily_right_leader";
// The right string of an elder contains "founder", though the role that founds a family gets
// kLeader. Go by the constants, not by the strings.
constexpr auto kElder = "kfamily_right_founder";
constexpr auto kMember = "kfamily_right_member";

class FamilyTest : public ServerTest {
 protected:
  /// A role that may found or join a family.
  Gamer veteran(const std::string& name, std::int64_t diamonds = 5000) {
    // Level 60 clears the 40 needed to found and the 50 needed to join, and the default diamonds
    // cover the 1000 that founding takes.
    Gamer gamer = newGamer(name);
    patch(gamer, {{"level", 60}, {"dcoin", diamonds}});
    return gamer;
  }

  Gamer founder(const std::string& name, const std::string& familyName = "晨星") {
    // Family names are unique on the server, so a test with two founders must pass a second name.
    // The hand-over test relies on the pin given here.
    Gamer gamer = veteran(name);
    ask(gamer, "/familycreate",
        {{"name", familyName}, {"pin", "abc123"}, {"fairy", "kfamily_fairy_bright"}});
    return gamer;
  }

  /// Puts the gamer into the founder's family, with a rank.
  Gamer kin(const std::string& name, const Gamer& founder, const std::string& right = kMember) {
    Gamer gamer = veteran(name);
    const std::string fid = ask(founder, "/familyinfo")["fid"];
    // Writes membership and rank into the role itself, so no application is mailed and no head has
    // to accept. The fid comes from the founder's view, so the founder must already have a family.
    patch(gamer, {{"fid", fid}, {"features", {{"family", {{"right", right}}}}}});
    return gamer;
  }

  std::string ridOf(const Gamer& gamer) { return role(gamer)["id"]; }

  /// Raises the family's funds by donating, with diamonds that the gamer is given for it.
  void fund(const Gamer& donor, int donations) {
    // A donation costs 100 and a refresh 500, while a donor must hold about 1500 to donate at all.
    // For 30 donations this gives 60000 against 18000 spent, even with a refresh before each one,
    // so the balance stays far above that line.
    patch(donor, {{"dcoin", 2000 * donations}, {"vip", 4}});
    for (int done = 0; done < donations; ++done) {
      // A refresh is refused while tries are left, so it is asked for only at zero.
      if (ask(donor, "/familyinfo")["donatetime"] == 0) ask(donor, "/familyDonateRefresh");
      ask(donor, "/familymemberdonate");
    }
  }

  std::vector<std::string> members(const Gamer& gamer) {
    std::vector<std::string> shown;
    for (const Json& each : ask(gamer, "/familymembers")) {
      shown.push_back(each["name"].get<std::string>() + ":" + each["right"].get<std::string>());
    }
    return shown;
  }
};

TEST_F(FamilyTest, FoundingRefusesInOrderThenTakesTheDiamondsAndMakesTheFounderLeader) {
  // One diamond short of the price, so a form without any other fault still fails.
  const Gamer ann = veteran("阿安", 999);
  const auto form = [](const char* name, const char* pin, const char* fairy) {
    return Fields{{"name", name}, {"pin", pin}, {"fairy", fairy}};
  };
  patch(ann, {{"level", 39}});
  expectRefused(ann,
                {{"/familycreate", form("晨星", "abc123", kLeader), "创建家族要求等级达到40级"}});
  patch(ann, {{"level", 40}});
  // Each form but the last has a fault of its own and the role is a diamond short throughout, so
  // the replies show that money is checked after name, pin and fairy. The pin 星星 takes six bytes
  // in UTF-8 and is answered for its characters, not its length. A name of six characters passes
  // although it takes 18 bytes; seven are too many.
  expectRefused(
      ann,
      {{"/familycreate", form("", "abc123", "kfamily_fairy_dark"), "请先输入家族名字"},
       {"/familycreate", form("晨星", "", "kfamily_fairy_dark"), "家族保护码不能为空！"},
       {"/familycreate", form("晨星", "abc12", "kfamily_fairy_dark"), "家族保护码为6位数"},
       {"/familycreate", form("晨星", "abc12!", "kfamily_fairy_dark"),
        "家族保护码只能是数字或字母"},
       {"/familycreate", form("晨星", "星星", "kfamily_fairy_dark"), "家族保护码只能是数字或字母"},
       {"/familycreate", form("晨星", "abc123", ""), "请先选择你的家族精灵！"},
       {"/familycreate", form("一二三四五六七", "abc123", "kfamily_fairy_dark"),
        "家族名字最长6个字！"},
       {"/familycreate", form("<b>[x]", "abc123", "kfamily_fairy_dark"),
        "家族名字不能有空格或符号"},
       {"/familycreate", form("官方家族", "abc123", "kfamily_fairy_dark"),
        "家族名字包含敏感词汇！"},
       {"/familycreate", form("星火部落", "abc123", "kfamily_fairy_dark"),
        "这个家族名字已经有人用了"},
       {"/familycreate", form("一二三四五六", "abc123", "kfamily_fairy_dark"), "钻石不足"}});

  patch(ann, {{"dcoin", 1000}});
  const Json family =
      ask(ann, "/familycreate", form("一二三四五六", "abc123", "kfamily_fairy_dark"));
  EXPECT_TRUE(family["fid"].is_string());
  EXPECT_EQ(family["name"], "一二三四五六");
  EXPECT_EQ(family["fairy"], "kfamily_fairy_dark");
  EXPECT_EQ(family["right"], kLeader);
  // The pin guards the hand-over, so neither the reply nor the stored role may contain it as
  // typed.
  EXPECT_EQ(family.dump().find("abc123"), std::string::npos);
  EXPECT_EQ(server->storedRole("阿安").find("abc123"), std::string::npos);
  EXPECT_EQ(role(ann)["dcoin"], 0);
  EXPECT_EQ(ask(ann, "/familyinfo")["fid"], family["fid"]);
  expectRefused(
      ann, {{"/familycreate", form("又一个", "abc123", "kfamily_fairy_dark"), "你已经有家族了"},
            {"/familyjoin", {{"fid", "1"}}, "你已经有家族了"}});
}

TEST_F(FamilyTest, AComputerRunFamilyTakesInWhoeverMeetsItsMinimumAtOnce) {
  const Gamer ann = veteran("阿安");
  patch(ann, {{"level", 49}});
  expectRefused(ann, {{"/familyjoin", {{"fid", "8"}}, "你的历练还不够，需要50级才能加入家族"}});
  // vip 4 lifts the level rule: the role is still at 49, and the replies are now about the family.
  patch(ann, {{"vip", 4}});
  expectRefused(ann, {{"/familyjoin", {{"fid", "99"}}, "这个家族不存在"},
                      {"/familyjoin", {{"fid", "1"}}, "你的战斗力还达不到这个家族的要求"}});

  const Json listed = ask(ann, "/familylist");
  ASSERT_FALSE(listed.empty());
  EXPECT_TRUE(listed[0]["fid"].is_string());
  EXPECT_GT(listed[0]["num"], 0);

  EXPECT_EQ(ask(ann, "/familyjoin", {{"fid", "8"}})["admitted"], true);
  const Json family = ask(ann, "/familyinfo");
  EXPECT_EQ(family["fid"], "8");
  EXPECT_EQ(family["right"], kMember);
}

TEST_F(FamilyTest, AJoinRequestIsMailedToTheHeadsAndOnlyTheyAnswerIt) {
  const Gamer lea = founder("族长");
  const Gamer eld = kin("长老", lea, kElder);
  const Gamer mem = kin("族员", lea);
  const Gamer ann = veteran("阿安");
  const Gamer bob = veteran("阿博");
  const std::string fid = ask(lea, "/familyinfo")["fid"];
  const auto requests = [&](const Gamer& gamer) {
    Json shown = Json::array();
    for (const Json& mail : ask(gamer, "/mailinfotag", {{"tag", 3}, {"pageno", 0}})) {
      if (mail["type"] == "familyreq") shown.push_back(mail);
    }
    return shown;
  };

  EXPECT_EQ(ask(ann, "/familyjoin", {{"fid", fid}})["admitted"], false);
  ask(bob, "/familyjoin", {{"fid", fid}});
  expectRefused(ann, {{"/familyjoin", {{"fid", fid}}, "你已经申请过这个家族了，请等待家族回复"}});
  ASSERT_EQ(requests(lea).size(), 2);
  ASSERT_EQ(requests(eld).size(), 2);
  EXPECT_TRUE(requests(mem).empty());
  EXPECT_FALSE(ask(ann, "/familyinfo").contains("fid"));

  // Newest first: Ann applied before Bob, so her mail is at index 1.
  const std::string toLeader = requests(lea)[1]["msgid"];
  const std::string toElder = requests(eld)[1]["msgid"];
  // Each head has its own copy with its own msgid and can answer only that one, so even an elder
  // is refused the leader's.
  expectRefused(eld, {{"/familymemberdeal", {{"msgid", toLeader}, {"code", "accept"}}, ""}});
  expectRefused(mem, {{"/familymemberdeal", {{"msgid", toLeader}, {"code", "accept"}}, ""}});
  ask(lea, "/familymemberdeal", {{"msgid", toLeader}, {"code", "accept"}});
  EXPECT_EQ(ask(ann, "/familyinfo")["fid"], fid);

  // Taken in, Ann has no application left in any box; Bob's still waits in both.
  EXPECT_EQ(requests(lea).size(), 1);
  EXPECT_EQ(requests(eld).size(), 1);
  expectRefused(
      eld,
      {{"/familymemberdeal", {{"msgid", toElder}, {"code", "accept"}}, "邮件不存在或已被处理"}});
  ask(eld, "/familymemberdeal", {{"msgid", requests(eld)[0]["msgid"]}, {"code", "reject"}});
  EXPECT_FALSE(ask(bob, "/familyinfo").contains("fid"));
  EXPECT_TRUE(requests(eld).empty());
}

TEST_F(FamilyTest, AnApplicationLapsesOnceItsSenderJoinsAnyFamily) {
  const Gamer lea = founder("族长");
  const Gamer eld = kin("长老", lea, kElder);
  const std::string fid = ask(lea, "/familyinfo")["fid"];
  // Looks at one applicant's mails alone, because the same two heads serve both passes of the
  // loop.
  const auto requestsFrom = [&](const Gamer& head, const Gamer& applicant) {
    std::vector<std::string> ids;
    for (const Json& mail : ask(head, "/mailinfotag", {{"tag", 3}, {"pageno", 0}})) {
      if (mail["type"] == "familyreq" && mail["name"] == applicant.name) {
        ids.push_back(mail["msgid"]);
      }
    }
    return ids;
  };

  // Each way gives an applicant, how it gets into another family, and whether it is still in one
  // afterwards. The lambdas capture this because ask belongs to the fixture.
  const struct {
    const char* applicant;
    std::function<void(const Gamer&)> joinElsewhere;
    bool inFamily;
  } ways[] = {
      // A computer-run family takes the applicant in at once; it leaves again.
      {"阿安",
       [this](const Gamer& gamer) {
         ask(gamer, "/familyjoin", {{"fid", "8"}});
         ask(gamer, "/familyquit");
       },
       false},
      {"阿博",
       [this](const Gamer& gamer) {
         ask(gamer, "/familycreate",
             {{"name", "远方"}, {"pin", "xyz789"}, {"fairy", "kfamily_fairy_dark"}});
       },
       true},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.applicant);
    const Gamer applicant = veteran(way.applicant);
    ask(applicant, "/familyjoin", {{"fid", fid}});
    // The ids are kept from before the join, since afterwards the mailbox no longer lists them and
    // the late answers below need them.
    const auto toLeader = requestsFrom(lea, applicant);
    const auto toElder = requestsFrom(eld, applicant);
    ASSERT_EQ(toLeader.size(), 1);
    ASSERT_EQ(toElder.size(), 1);

    way.joinElsewhere(applicant);
    EXPECT_TRUE(requestsFrom(lea, applicant).empty());
    EXPECT_TRUE(requestsFrom(eld, applicant).empty());
    expectRefused(lea, {{"/familymemberdeal",
                         {{"msgid", toLeader[0]}, {"code", "accept"}},
                         "邮件不存在或已被处理"}});
    expectRefused(eld, {{"/familymemberdeal",
                         {{"msgid", toElder[0]}, {"code", "accept"}},
                         "邮件不存在或已被处理"}});
    const Json family = ask(applicant, "/familyinfo");
    EXPECT_EQ(family.contains("fid"), way.inFamily);
    EXPECT_NE(family.value("fid", ""), fid);

    // Applying anew is an application like any other.
    if (!way.inFamily) {
      // While an application is pending a second one is refused, so this one passing shows that
      // the old one no longer counts.
      ask(applicant, "/familyjoin", {{"fid", fid}});
      const auto anew = requestsFrom(lea, applicant);
      ASSERT_EQ(anew.size(), 1);
      ask(lea, "/familymemberdeal", {{"msgid", anew[0]}, {"code", "accept"}});
      EXPECT_EQ(ask(applicant, "/familyinfo")["fid"], fid);
    }
  }
}

TEST_F(FamilyTest, RanksAreChangedByTheLeaderAndOnlyPlainMembersAreExpelled) {
  const Gamer lea = founder("族长");
  const Gamer eld = kin("长老", lea);
  const Gamer mem = kin("族员", lea);
  const Gamer out = founder("外人", "远方");
  patch(out, {{"vip", 4}});

  expectRefused(eld,
                {{"/familyright", {{"rid", ridOf(mem)}, {"right", kElder}}, "只有族长才能这样做"}});
  // An rid that is no id at all gets the same reply as an outsider's. The leader can neither lower
  // itself nor name a new leader here; leadership moves through /familychange.
  expectRefused(
      lea, {{"/familyright", {{"rid", ridOf(out)}, {"right", kElder}}, "该玩家不是本家族成员"},
            {"/familyright", {{"rid", "x"}, {"right", kElder}}, "该玩家不是本家族成员"},
            {"/familyright", {{"rid", ridOf(lea)}, {"right", kMember}}, ""},
            {"/familyright", {{"rid", ridOf(mem)}, {"right", kLeader}}, ""},
            {"/familyright", {{"rid", ridOf(mem)}, {"right", kMember}}, "他已经是普通成员了"}});
  ask(lea, "/familyright", {{"rid", ridOf(eld)}, {"right", kElder}});
  EXPECT_THAT(members(lea), ElementsAre("族长:kfamily_right_leader", "长老:kfamily_right_founder",
                                        "族员:kfamily_right_member"));

  expectRefused(mem, {{"/familyT", {{"rid", ridOf(eld)}}, "只有族长和长老才能这样做"}});
  expectRefused(eld, {{"/familyT", {{"rid", ridOf(lea)}}, "想T族长？不想活了吧！"},
                      {"/familyT", {{"rid", ridOf(out)}}, "该玩家不是本家族成员"}});
  // An elder can expel only plain members: a fellow elder has to be lowered in rank first.
  const Gamer second = kin("二长老", lea, kElder);
  expectRefused(eld, {{"/familyT", {{"rid", ridOf(second)}}, "先降级为普通成员再T吧"}});
  ask(eld, "/familyT", {{"rid", ridOf(mem)}});
  EXPECT_FALSE(ask(mem, "/familyinfo").contains("fid"));
  EXPECT_EQ(members(lea).size(), 3);

  expectRefused(lea, {{"/familyquit", {}, "族长不能退出家族，请先转让家族"}});
  ask(second, "/familyquit");
  EXPECT_FALSE(ask(second, "/familyinfo").contains("fid"));
  expectRefused(second, {{"/familymembers", {}, "你还没有加入家族"}});
}

TEST_F(FamilyTest, AHandOverNeedsTheCodeAndFiveThousandFunds) {
  const Gamer lea = founder("族长");
  const Gamer heir = kin("继承人", lea);
  const Fields right{{"pin", "abc123"}, {"rid", ridOf(heir)}};
  // The family has no funds in either request, so the first reply shows that the pin is checked
  // before the money.
  expectRefused(lea,
                {{"/familychange", {{"pin", "abc124"}, {"rid", ridOf(heir)}}, "家族保护码错误"},
                 {"/familychange", right, "家族资金不足"}});
  expectRefused(heir, {{"/familychange", right, "只有族长才能这样做"}});

  // Fifty donations of 100 make exactly the 5000 that the hand-over takes, and the heir may give
  // them itself.
  fund(heir, 50);
  EXPECT_EQ(ask(lea, "/familyinfo")["money"], 5000);
  ask(lea, "/familychange", right);
  EXPECT_EQ(ask(heir, "/familyinfo")["right"], kLeader);
  const Json before = ask(lea, "/familyinfo");
  EXPECT_EQ(before["right"], kMember);
  EXPECT_EQ(before["money"], 0);
}

TEST_F(FamilyTest, TheLeaderAloneWritesTheNoticeAndTheJoinMinimum) {
  const Gamer lea = founder("族长");
  const Gamer mem = kin("族员", lea);
  // Thirty of these characters take 90 bytes in UTF-8 and are accepted below, while 31 are
  // refused, so the limit counts characters.
  const std::string thirty = [] {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "字";
    return text;
  }();
  expectRefused(mem, {{"/familyanno", {{"anno", "你好"}}, "只有族长才能这样做"},
                      {"/familycvaledit", {{"cval", "10"}}, "只有族长才能这样做"}});
  // A number too large to hold is answered like text that is no number, and so is a leading space.
  // -5 does parse and fails on its range instead.
  expectRefused(lea, {{"/familyanno", {{"anno", ""}}, "请先输入新的家族公告"},
                      {"/familyanno", {{"anno", thirty + "字"}}, "家族公告不能超过30字"},
                      {"/familyanno", {{"anno", "找代练"}}, "家族公告包含敏感词汇！"},
                      {"/familycvaledit", {{"cval", "12a"}}, "只能输入数字"},
                      {"/familycvaledit", {{"cval", " 12"}}, "只能输入数字"},
                      {"/familycvaledit", {{"cval", "99999999999999999999999"}}, "只能输入数字"},
                      {"/familycvaledit", {{"cval", "-5"}}, "最低战斗力要求不能小于0"}});
  ask(lea, "/familyanno", {{"anno", thirty}});
  ask(lea, "/familycvaledit", {{"cval", "2500"}});
  const Json family = ask(mem, "/familyinfo");
  EXPECT_EQ(family["anno"], thirty);
  EXPECT_EQ(family["cval"], 2500);
}

TEST_F(FamilyTest, DonationsRaiseTheFamilyAndTheMemberAndRefreshForFiveHundred) {
  const Gamer lea = founder("族长");
  const Gamer mem = kin("族员", lea);
  // 1499 misses the donation threshold, although one donation costs only 100.
  patch(mem, {{"vip", 3}, {"dcoin", 1499}});
  expectRefused(mem, {{"/familymemberdonate", {}, "钻石数量大于1500才能向家族贡献！"},
                      {"/familyDonateRefresh", {}, "你今日还有贡献次数，用完再来刷新吧"}});
  // The balance before the three donations is 1800, 1700 and 1600, so none falls short, and the
  // fourth reply is about the tries.
  patch(mem, {{"dcoin", 1800}});
  for (int left : {2, 1, 0}) EXPECT_EQ(ask(mem, "/familymemberdonate")["donate"], left);
  expectRefused(mem, {{"/familymemberdonate", {}, "你今日的贡献次数用完了哦"}});
  EXPECT_EQ(countOf(mem, 30210), 300);
  EXPECT_EQ(role(mem)["dcoin"], 1500);

  const Json record = ask(mem, "/familyinfo");
  EXPECT_EQ(record["donatetime"], 0);
  EXPECT_EQ(record["money"], 300);
  EXPECT_EQ(record["familyexp"], 300);
  // The 300 points end exactly on a level, so nothing is left over in memberexp.
  EXPECT_EQ(record["memberlv"], 2);
  EXPECT_EQ(record["memberexp"], 0);
  EXPECT_EQ(members(lea)[1], "族员:kfamily_right_member");
  EXPECT_EQ(ask(lea, "/familymembers")[1]["donate"], 300);

  EXPECT_EQ(ask(mem, "/familyDonateRefresh")["donate"], 3);
  EXPECT_EQ(role(mem)["dcoin"], 1000);
  pass(24 * 3600);
  patch(mem, {{"dcoin", 0}});
  expectRefused(mem, {{"/familymemberdonate", {}, "钻石数量大于1500才能向家族贡献！"}});
  // A refused donation uses up no try.
  EXPECT_EQ(ask(mem, "/familyinfo")["donatetime"], 3);
}

TEST_F(FamilyTest, TheLeaderRaisesSkillsWithFundsAndEachMemberEnjoysThemUpToItsOwnLevel) {
  const Gamer lea = founder("族长");
  const Gamer mem = kin("族员", lea);
  expectRefused(mem, {{"/familyskillup", {{"skill", 1}}, "族长才能升级技能哦！"}});
  expectRefused(lea, {{"/familyskillup", {{"skill", 1}}, "家族资金不足"},
                      {"/familyskillup", {{"skill", 99}}, ""},
                      {"/familyskilllist", {{"type", "magic"}}, ""}});
  // Thirty donations make 3000 in funds, which three levels of one skill use up entirely.
  fund(mem, 30);

  for (int level = 1; level <= 3; ++level) {
    EXPECT_EQ(ask(lea, "/familyskillup", {{"skill", 5}})["lv"], level);
  }
  EXPECT_EQ(ask(lea, "/familyinfo")["money"], 0);
  const Json leaders = ask(lea, "/familyskilllist", {{"type", "fight"}});
  ASSERT_EQ(leaders.size(), 4);
  EXPECT_EQ(leaders[0]["skill"], 5);
  EXPECT_EQ(leaders[0]["lv"], 3);
  EXPECT_EQ(leaders[0]["next"], 2000);
  EXPECT_EQ(leaders[0]["cur"], 3);
  // The leader never donated, so it enjoys the first level alone; the donor is past the third.
  EXPECT_EQ(leaders[0]["my"], 1);
  EXPECT_EQ(leaders[0]["effectlv"], 1);
  // The donor's own level would allow more, but my cannot exceed the family's level 3.
  EXPECT_EQ(ask(mem, "/familyskilllist", {{"type", "fight"}})[0]["my"], 3);
  EXPECT_EQ(ask(mem, "/familyskilllist", {{"type", "life"}})[0]["lv"], 0);
}

TEST_F(FamilyTest, EachRankingCarriesOnlyItsOwnValue) {
  const Gamer ann = founder("阿安");
  // Pairs a ranking type with the key that carries its value; for pvp that key is members.
  for (const auto& [type, field] :
       {std::pair("honor", "honor"), std::pair("pvp", "members"), std::pair("money", "money")}) {
    SCOPED_TRACE(type);
    const Json ranking = ask(ann, "/familyranklist", {{"type", type}});
    // Eight families exist beside the new one, which comes last by money because it has none.
    ASSERT_EQ(ranking.size(), 9);
    for (const Json& entry : ranking) {
      EXPECT_TRUE(entry["fid"].is_string());
      EXPECT_TRUE(entry.contains(field));
      // An entry has four keys, among them fid and the ranking's own value, so a value leaking in
      // from another ranking would make it five.
      EXPECT_EQ(entry.size(), 4) << entry.dump();
    }
    EXPECT_GE(ranking[0][field], ranking[8][field]);
  }
  EXPECT_EQ(ask(ann, "/familyranklist", {{"type", "money"}})[8]["name"], "晨星");
  expectRefused(ann, {{"/familyranklist", {{"type", "level"}}, ""}});
}

}  // namespace
}  // namespace vaxo::server
