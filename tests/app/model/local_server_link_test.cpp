/*
 * Runs the client's link against a local server in the same process and checks that an account and
 * its role survive a restart. The fixture starts the server on a database in a temporary folder,
 * then a fresh HTTP client and link that point at its port. A test registers or logs in, enters
 * the first server to obtain a token, and only then asks for role records. Every request goes
 * through await, which turns the callback into a returned result.
 */
#include <gtest/gtest.h>

#include "app/model/model_fixture.h"
#include "server/local_server.h"

namespace vaxo {
namespace {

/// The client's link and model against the real local server and the game's own tables.
class LocalServerLinkTest : public testing::Test {
 protected:
  LocalServerLinkTest() { restartServer(); }

  /// Starts the server anew on the same database, and a client that knows nothing yet.
  void restartServer() {
    // Teardown runs against the order of creation: the link goes first, then the client, and the
    // server last.
    link.reset();
    http.reset();
    local.reset();
    // The database lies in `folder`, which stays for the whole test, so a new server finds the old
    // data. The server reads the fixture's clock through `this`; `clock` is declared before
    // `local` and so outlives it.
    local.emplace(server::LocalServer::Options{.database = folder.path() / "server.db",
                                               .res = Resources::defaultRoot(),
                                               .nowMs = [this] { return clock.nowMs(); },
                                               .cheapPasswordHashing = true});
    http.emplace();
    // The port can be asked for only once the server exists, so the link has to come last.
    const Endpoint address{"127.0.0.1", local->port()};
    link.emplace(address, address, "1");
  }

  /// Hands `send` a reply, and gives what that was told.
  template <class T = Json>
  Result<T> await(auto send) {
    // The callback writes into this local by reference, so the reply has to arrive within the wait
    // and pump below. If none does, the caller sees "no answer".
    Result<T> outcome = failure("no answer");
    send([&outcome](Result<T> result) { outcome = std::move(result); });
    http->waitForTransfers();
    http->pump();
    return outcome;
  }

  // Needed again after each restart, because a new link has neither the game server's address nor
  // a token. The answers to register_ and login both fit here.
  void enterFirstServer(const Json& login) {
    const Json entry = login["server"]["1"];
    link->SERVER_HOST = entry["Host"].text().value();
    link->SERVER_PORT = entry["Port"].toInt().value();
    const std::string uid = login["uid"].text().value();
    const auto token = await<TokenAnswer>([&](auto reply) { link->gettoken(uid, "1", reply); });
    link->setUserAndToken(token.value().username, token.value().token);
  }

  Result<Json> roleRecord(const char* key, const Form& form = {}) {
    return await([&](auto reply) { link->requestRoleRecord(form, key, reply); });
  }

  TempFolder folder;
  Clock clock{1'700'000'000};
  Resources resources;
  Settings settings{folder.path()};
  QZManager qz;
  Journal journal;
  RecordingHost host{journal};
  std::optional<server::LocalServer> local;
  std::optional<HttpClient> http;
  std::optional<ServerConnect> link;
};

TEST_F(LocalServerLinkTest, ANewRoleOutlivesARestartOfTheServer) {
  constexpr int kStartingPet = 20049;
  enterFirstServer(
      await([&](auto reply) { link->register_("tiger2024", "password1", reply); }).value());
  // An account without a role gets the error "create", which confirms that the role below is
  // really new.
  ASSERT_EQ(roleRecord("role"), failure("create"));
  const Form choices{{"playername", "阿虎"}, {"pet", kStartingPet}, {"imageId", 902}, {"npof", 10}};
  const Json created = roleRecord("newrole", choices).value();

  restartServer();
  enterFirstServer(
      await([&](auto reply) { link->login("tiger2024", "password1", reply); }).value());
  const Json fetched = roleRecord("role").value();
  // Comparing the dumps checks the whole record, not just the fields read below.
  EXPECT_EQ(fetched.dump(), created.dump());

  const Player role(fetched, *link, host);
  EXPECT_EQ(role.name, "阿虎");
  EXPECT_EQ(role.roleImageId, 902);
  EXPECT_EQ(role.npof, 10);
  EXPECT_EQ(role.getMaxMapId(), role.map);
  EXPECT_NE(role.pets.firstOf(kStartingPet), nullptr);
}

}  // namespace
}  // namespace vaxo
