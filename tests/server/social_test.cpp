/*
 * Tests chat, friends, horns and families between several gamers on one server. Each gamer sends
 * with their own token, and the tests then poll as the others to see who received the line.
 * Levels, families and friends are written straight into the stored roles by patch, which spares
 * the requests that would normally lead there. The last test restarts the server with a sample
 * role instead of creating new ones.
 */
#include <gmock/gmock.h>

#include "server/model/ids.h"
#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SocialTest : public ServerTest {
 protected:
  // Level 30 is the lowest that may speak in a chat room.
  Gamer speaker(const std::string& name, const std::string& fid, const std::string& sid = "1") {
    Gamer gamer = newGamer(name, sid);
    patch(gamer, {{"level", 30}, {"fid", fid}});
    return gamer;
  }

  /// Each line that the gamer is given since the very first, as "sender:text".
  std::vector<std::string> heardBy(const Gamer& gamer, Fields listening) {
    // Starts from the very first line whatever the caller passed. The fields are a copy, so the
    // caller's set stays without a cursor.
    listening["after"] = 0;
    const Json answer = ask(gamer, "/chat/poll", listening);
    std::vector<std::string> lines;
    for (const Json& line : answer["lines"]) {
      lines.push_back(line.value("from", "") + ":" + line.value("text", ""));
    }
    return lines;
  }
};

TEST_F(SocialTest, LinesReachOnlyTheirRoomOrFamilyAndCarryTheRealSender) {
  const Gamer ann = speaker("阿安", "1");
  const Gamer kin = speaker("族人", "1");
  const Gamer rival = speaker("对手", "2");
  const Gamer abroad = speaker("外乡人", "1", "2");
  const Json rooms = post("/chatroom/list");
  const Json family = ask(ann, "/familyinfo")["chatroom"];
  const Fields listening{{"room", rooms[0]["CHATID"]}, {"family", family}};

  // The false "from" must be ignored: the expected line names 阿安, whose token was used.
  ask(ann, "/chat/send", {{"room", rooms[0]["CHATID"]}, {"text", "大家好"}, {"from", "族人"}});
  // Goes to a room that no one below listens to, so it must be missing from what they hear.
  ask(ann, "/chat/send", {{"room", rooms[1]["CHATID"]}, {"text", "隔壁"}});
  ask(ann, "/chat/send", {{"to", "family"}, {"family", family}, {"text", "密语"}});

  EXPECT_THAT(heardBy(kin, listening), ElementsAre("阿安:大家好", "阿安:密语"));
  // This gamer names the family's room in the request too, but belongs to family 2 and gets only
  // the public line.
  EXPECT_THAT(heardBy(rival, listening), ElementsAre("阿安:大家好"));
  // The same family number on server 2 is another family, and the rooms are separate as well.
  EXPECT_THAT(heardBy(abroad, listening), IsEmpty());
  // Senders aren't given their own lines.
  EXPECT_THAT(heardBy(ann, listening), IsEmpty());
  // A poll without "after" starts from now and brings no earlier lines.
  EXPECT_THAT(ask(kin, "/chat/poll", listening)["lines"], IsEmpty());
  EXPECT_EQ(post("/chat/poll", listening)["error"], "0x443");

  // One level below the limit. The family line is refused in any case, as the gamer is no member.
  patch(rival, {{"level", 29}});
  expectRefused(rival,
                {{"/chat/send", {{"to", "family"}, {"family", family}, {"text", "a"}}, ""},
                 {"/chat/send", {{"room", "room-1"}, {"text", "a"}}, "30级以上才能聊天室发言"}});
  // A family's room can't be reached as a public one, which would get round the membership check.
  expectRefused(ann, {{"/chat/send", {{"room", family}, {"text", "a"}}, "没有这个聊天室"},
                      {"/chat/send", {{"room", "room-1"}, {"text", std::string(113, 'a')}}, ""}});
}

TEST_F(SocialTest, ACursorOutlivesTheLinesBeforeIt) {
  const Gamer ann = speaker("阿安", "");
  const Gamer bob = speaker("阿宝", "");
  ask(ann, "/chat/send", {{"room", "room-1"}, {"text", "早"}});
  // Taken after the first line was sent, so that line lies before the cursor and must not come
  // back an hour later.
  const Json cursor = ask(bob, "/chat/poll")["cursor"];
  pass(3600);
  ask(ann, "/chat/send", {{"room", "room-1"}, {"text", "晚"}});
  const Json lines = ask(bob, "/chat/poll", {{"room", "room-1"}, {"after", cursor}})["lines"];
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["text"], "晚");
}

TEST_F(SocialTest, OnlyFriendsAreListedAndTalkInPrivate) {
  const Gamer ann = speaker("阿安", "");
  const Gamer bob = speaker("阿宝", "");
  const std::string annId = role(ann)["urid"];
  // The id is a text in the role record, but the friends list below stores it as a number.
  const Fields line{{"to", role(bob)["urid"]}, {"text", "悄悄话"}};
  EXPECT_EQ(ask(bob, "/role/friends/ls"), Json::array());
  expectRefused(ann, {{"/chat/send", line, "对方不是你的好友"}});

  // Only the receiver's role gets the friend, and that is enough for 阿安's line to be accepted.
  patch(bob, {{"features", {{"friends", {{"ids", Json::array({std::stoll(annId)})}}}}}});
  EXPECT_EQ(ask(bob, "/role/friends/ls")[0]["rid"], annId);
  ask(ann, "/chat/send", line);
  EXPECT_EQ(ask(bob, "/chat/poll", {{"after", 0}})["lines"][0]["m"], annId);
}

TEST_F(SocialTest, AHornTakesTheFreeOneFirstAndThenBoughtOnes) {
  const Gamer ann = newGamer("阿安");
  // Enough for one pack of horns but not for two, as the two exchanges below show.
  patch(ann, {{"dcoin", 399}});
  ask(ann, "/role/broadcast", {{"text", "a;b[@@]"}});
  const Json horn = post("/last", {{"sid", "1"}})[0];
  EXPECT_EQ(horn["systype"], "broadcast");
  // The server puts its own [@@] in front, with the sender's name in args. The one typed by the
  // gamer is turned into full-width signs, so that it can't act as a second placeholder.
  EXPECT_EQ(horn["text"], "[@@]a;b[＠＠]");
  EXPECT_EQ(horn["args"], "阿安");
  expectRefused(ann, {{"/role/broadcast", {{"text", "再来"}}, ""}});

  ask(ann, "/excinv", {{"excid", "LABA_EXC_10"}});
  ask(ann, "/role/broadcast", {{"text", "再来"}});
  // Ten were bought and one was used.
  EXPECT_EQ(countOf(ann, item::kHorn), 9);
  expectRefused(ann, {{"/excinv", {{"excid", "LABA_EXC_10"}}, ""}});
}

TEST_F(SocialTest, TheSampleRoleSharesItsFamilyWithComputerRunRoles) {
  // The sample must be in place before the guest enters, as the role comes from it.
  restart("veteran");
  const Gamer veteran = enterAsGuest();
  const Json family = ask(veteran, "/familyinfo");
  EXPECT_EQ(family["fid"], "1");
  EXPECT_EQ(family["name"], Json::parse(server->storedRole(veteran.name))["familyName"]);
  EXPECT_EQ(family["right"], "kfamily_right_member");

  // The top of the ladder is a computer-run role. It is stored like any other and can be read by
  // its name.
  const Json champion = Json::parse(
      server->storedRole(ask(veteran, "/ladder", {{"type", "pvp"}})["list"][0]["name"]));
  EXPECT_EQ(champion["fid"], "1");
  EXPECT_EQ(champion["features"]["family"]["right"], "kfamily_right_leader");
}

}  // namespace
}  // namespace vaxo::server
