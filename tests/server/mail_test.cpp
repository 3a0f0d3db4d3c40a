#include <gmock/gmock.h>

#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using testing::ElementsAre;

constexpr int kArenaTab = 1;
constexpr int kNoticesTab = 2;
constexpr int kSocialTab = 0;

class ServerMail : public ServerTest {
 protected:
  Json box(const Gamer& gamer, int tab, int page = 0) {
    return ask(gamer, "/mailinfotag", {{"tag", tab}, {"pageno", page}});
  }

  std::string idOf(const Gamer& gamer) { return role(gamer)["id"]; }

  std::vector<std::string> friendNames(const Gamer& gamer) {
    std::vector<std::string> names;
    for (const Json& record : ask(gamer, "/role/friends/ls")) names.push_back(record["name"]);
    return names;
  }

  /// The robber beats the victim in the arena and takes a tenth of its coins.
  void rob(const Gamer& robber, const Gamer& victim) {
    patch(victim, {{"level", 10}, {"scoin", 10000}});
    patch(robber, {{"level", 50}, {"basevit", 500}, {"basestr", 500}});
    role(victim);
    const Json rivals = ask(robber, "/pvpsearch");
    ASSERT_EQ(rivals[2]["id"], idOf(victim));
    ask(robber, "/pk", {{"target", rivals[2]["id"]}});
  }
};

TEST_F(ServerMail, AFriendshipIsMadeBothWaysOnlyWhenTheOtherAccepts) {
  const Gamer ann = newGamer("阿安");
  const Gamer bob = newGamer("阿宝");
  EXPECT_EQ(ask(ann, "/role/friends/req", {{"frid", idOf(bob)}})["frid"], idOf(bob));
  expectRefused(
      ann, {{"/role/friends/req", {{"frid", idOf(bob)}}, "你已经发送过好友请求,请等待对方确认"},
            {"/role/friends/req", {{"frid", idOf(ann)}}, "非法用户"},
            {"/role/friends/req", {{"frid", "99999"}}, ""},
            {"/role/friends/rm", {{"frid", idOf(bob)}}, "对方不是你的好友"}});
  EXPECT_THAT(friendNames(ann), ElementsAre());

  // Only the one asked may answer, and only once.
  const Json request = box(bob, kSocialTab).at(0);
  EXPECT_EQ(request["type"], "friend");
  EXPECT_EQ(request["name"], "阿安");
  expectRefused(ann, {{"/role/friends/acp", {{"msgid", request["msgid"]}, {"acp", 1}}, ""}});
  EXPECT_GT(role(bob)["socialmsg"], 0);

  EXPECT_EQ(ask(bob, "/role/friends/acp", {{"msgid", request["msgid"]}, {"acp", 1}})["acp"], true);
  EXPECT_THAT(friendNames(ann), ElementsAre("阿宝"));
  EXPECT_THAT(friendNames(bob), ElementsAre("阿安"));
  EXPECT_EQ(box(bob, kSocialTab), Json::array());
  expectRefused(bob, {{"/role/friends/acp", {{"msgid", request["msgid"]}, {"acp", 1}}, ""}});
  expectRefused(ann, {{"/role/friends/req", {{"frid", idOf(bob)}}, "对方已经是你的好友"}});

  ask(bob, "/role/friends/rm", {{"frid", idOf(ann)}});
  EXPECT_THAT(friendNames(ann), ElementsAre());
  EXPECT_THAT(friendNames(bob), ElementsAre());

  // A refusal makes no friends.
  ask(bob, "/role/friends/req", {{"frid", idOf(ann)}});
  ask(ann, "/role/friends/acp", {{"msgid", box(ann, kSocialTab)[0]["msgid"]}});
  EXPECT_THAT(friendNames(ann), ElementsAre());
  EXPECT_THAT(friendNames(bob), ElementsAre());
}

TEST_F(ServerMail, OnlinePlayersComeTwelveToAPageAndSearchFindsOne) {
  const Gamer me = newGamer("寻友");
  std::vector<Gamer> others;
  for (int number = 1; number <= 13; ++number)
    others.push_back(newGamer(fmt::format("玩家{}", number)));
  const Gamer away = newGamer("离开者");
  pass(3 * 60);
  for (const Gamer& other : others) role(other);

  const Json first = ask(me, "/role/friends/ol", {{"pageno", 1}});
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(first[0]["ol"], true);
  EXPECT_EQ(ask(me, "/role/friends/ol", {{"pageno", 2}}).size(), 1u);
  EXPECT_EQ(ask(me, "/role/friends/ol", {{"pageno", 3}}), Json::array());

  const Json found = ask(me, "/role/friends/seh", {{"name", "离开者"}});
  EXPECT_EQ(found["rid"], idOf(away));
  EXPECT_FALSE(found.contains("ol"));
  expectRefused(me, {{"/role/friends/seh", {{"name", "无此人"}}, "没有找到这个玩家"}});
}

TEST_F(ServerMail, AnArenaRobberyIsMailedAndAvengedOnce) {
  const Gamer victim = newGamer("富翁");
  const Gamer robber = newGamer("大盗");
  rob(robber, victim);
  const Json mail = box(victim, kArenaTab).at(0);
  EXPECT_EQ(mail["type"], "pvp");
  EXPECT_EQ(mail["name"], "大盗");
  EXPECT_EQ(mail["rob"], 1000);
  EXPECT_EQ(mail["venage"], 0);
  EXPECT_EQ(mail["time"], nowMs.load());
  EXPECT_EQ(role(victim)["pvpmsg"], nowMs / 1000);

  expectRefused(robber, {{"/venage", {{"msgid", mail["msgid"]}}, "邮件不存在或已被处理"},
                         {"/deletemail", {{"msgid", mail["msgid"]}}, "邮件不存在或已被处理"}});
  const Json fight = ask(victim, "/venage", {{"msgid", mail["msgid"]}});
  EXPECT_TRUE(fight.contains("ft"));
  EXPECT_EQ(box(victim, kArenaTab)[0]["venage"], 1);
  expectRefused(victim, {{"/venage", {{"msgid", mail["msgid"]}}, "你已复仇,请删除此邮件"}});
  ask(victim, "/deletemail", {{"msgid", mail["msgid"]}});
  EXPECT_EQ(box(victim, kArenaTab), Json::array());
}

TEST_F(ServerMail, AGiftIsGrantedOnceWhenItsMailIsClaimed) {
  const Gamer gamer = newGamer("新人");
  const Json notices = box(gamer, kNoticesTab);
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0]["type"], "gift");
  EXPECT_EQ(notices[1]["type"], "text");
  const std::int64_t diamonds = role(gamer)["dcoin"];

  const Json gifts = ask(gamer, "/deletemail", {{"msgid", notices[0]["msgid"]}});
  EXPECT_EQ(gifts, notices[0]["out"]);
  EXPECT_EQ(role(gamer)["dcoin"], diamonds + 100);
  expectRefused(gamer, {{"/deletemail", {{"msgid", notices[0]["msgid"]}}, ""}});
  EXPECT_EQ(role(gamer)["dcoin"], diamonds + 100);
}

TEST_F(ServerMail, ABoxIsReadEightAtATimeNewestFirst) {
  const Gamer gamer = newGamer("收件人");
  for (int number = 1; number <= 9; ++number) {
    pass(1);
    ask(newGamer(fmt::format("求友{}", number)), "/role/friends/req", {{"frid", idOf(gamer)}});
  }
  const Json first = box(gamer, kSocialTab, 0);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(first[0]["name"], "求友9");
  EXPECT_GT(first[0]["time"], first[7]["time"]);
  EXPECT_EQ(box(gamer, kSocialTab, 1).at(0)["name"], "求友1");
  EXPECT_EQ(box(gamer, kSocialTab, 2), Json::array());
  expectRefused(gamer, {{"/mailinfotag", {{"tag", 4}, {"pageno", 0}}, ""}});
}

}  // namespace
}  // namespace vaxo::server
