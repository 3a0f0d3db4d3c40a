#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "server/server_fixture.h"

namespace vaxo::server {
namespace {

using testing::HasSubstr;
using testing::Not;

class ServerLogin : public ServerTest {
 protected:
  const Fields account{{"uname", "wanderer1"}, {"pw", "hunter2hunter2"}};
  const Fields phone{{"cid", "500026"}, {"device", "0123456789abcdef0123456789abcdef"}};
};

TEST_F(ServerLogin, AnAccountOpensOnlyToItsPassword) {
  const Json registered = post("/dev/register", account);
  EXPECT_EQ(registered.at("account"), "wanderer1");
  EXPECT_EQ(post("/dev/login", account).at("uid"), registered.at("uid"));

  const std::string channelName = post("/channel/login", phone).at("account");
  for (const Refused& refused : std::vector<Refused>{
           {"/dev/register", {{"uname", "WANDERER1"}, {"pw", "otherpassword"}}},
           {"/dev/register", {{"uname", "short"}, {"pw", "otherpassword"}}},
           {"/dev/register", {{"uname", "wanderer2"}}},
           {"/dev/login", {{"uname", "wanderer1"}, {"pw", "otherpassword"}}},
           {"/dev/login", {{"uname", "' OR 1=1 --"}, {"pw", "hunter2hunter2"}}},
           {"/dev/login", {{"uname", channelName}, {"pw", ""}}},
           {"/channel/login", {{"cid", "500026"}, {"device", "1"}}},
           {"/enter", {{"uid", "1"}, {"sid", "1"}}},
           {"/enter", {{"uid", registered.at("uid")}, {"sid", "99"}}},
       }) {
    EXPECT_TRUE(post(refused.path, refused.fields).contains("error")) << Json(refused.fields);
  }
}

TEST_F(ServerLogin, GuestsReturnByTheirIdAndEnterOnlyOpenServers) {
  const Json guest = post("/autologin");
  EXPECT_FALSE(guest.contains("account"));
  EXPECT_EQ(post("/autologin", {{"uid", guest.at("uid")}}).at("uid"), guest.at("uid"));
  EXPECT_EQ(post("/autologin", {{"uid", "unknown"}}).at("error"), "No User");

  std::set<std::string> statuses;
  for (const auto& [sid, entry] : guest.at("server").items()) {
    EXPECT_EQ(entry.at("Host"), "127.0.0.1");
    EXPECT_EQ(entry.at("Port"), server->port());
    statuses.insert(entry.at("Status"));
    EXPECT_EQ(post("/enter", {{"uid", guest.at("uid")}, {"sid", sid}}).contains("token"),
              entry.at("Status") != "ready");
  }
  EXPECT_THAT(statuses, testing::UnorderedElementsAre("flue", "full", "new", "ready"));
  EXPECT_EQ(post("/anno").size(), 3);
}

TEST_F(ServerLogin, OnlyTheNewestTokenOfItsOwnUserIsAccepted) {
  Gamer gamer = newGamer("阿一");
  const Gamer other = newGamer("阿二");
  const Gamer earlier = gamer;
  gamer.token = post("/enter", {{"uid", gamer.uid}, {"sid", "1"}}).at("token");

  EXPECT_EQ(role(gamer).at("name"), "阿一");
  EXPECT_EQ(post("/role").at("error"), "0x443");
  expectRefused(gamer, {{"/buybag", {{"bag", 1}, {"token", earlier.token}}, "0x443"},
                        {"/buybag", {{"bag", 1}, {"token", other.token}}, "0x443"},
                        {"/nosuchkey", {}, "该功能暂未开放"}});
}

TEST_F(ServerLogin, BindingLeadsTheChannelLoginToTheGuestsRoles) {
  const Gamer guest = newGamer("阿一");
  const Json first = post("/channel/login", phone);
  EXPECT_EQ(first.at("create"), true);

  // The client may bind twice for one login.
  const Fields binding{{"account", first.at("account")}, {"uid", guest.uid}};
  EXPECT_EQ(post("/bind", binding), post("/bind", binding));
  const Json second = post("/channel/login", phone);
  EXPECT_EQ(second.at("create"), false);
  EXPECT_EQ(second.at("uid"), guest.uid);

  // Nobody takes over an account with roles, or one whose password they don't know.
  const Gamer thief = enterAsGuest();
  post("/dev/register", account);
  for (const Json& victim : {first.at("account"), account.at("uname")}) {
    EXPECT_TRUE(post("/bind", {{"account", victim}, {"uid", thief.uid}}).contains("error"));
  }
}

TEST_F(ServerLogin, NoSecretIsStoredInTheClear) {
  const std::string uid = post("/dev/register", account).at("uid");
  const std::string token = post("/enter", {{"uid", uid}, {"sid", "1"}}).at("token");
  post("/channel/login", phone);

  std::ostringstream stored;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    stored << std::ifstream(file.path(), std::ios::binary).rdbuf();
    EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file.path();
  }
  EXPECT_THAT(stored.str(), HasSubstr("$argon2id$"));
  for (const Json& secret : {account.at("pw"), phone.at("device"), Json(token)}) {
    EXPECT_THAT(stored.str(), Not(HasSubstr(secret.get<std::string>())));
  }
}

}  // namespace
}  // namespace vaxo::server
