#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "server/core/json.h"
#include "server/local_server.h"
#include "support/temp_folder.h"

namespace httplib {
class Client;
}

namespace vaxo::server {

/// Values may be texts or numbers.
using Fields = std::map<std::string, Json>;

/// An account that has entered a server.
struct Gamer {
  std::string name;
  std::string uid;
  std::string username;
  std::string token;
};

/// A request that must be refused; with any text when `error` is empty.
struct Refused {
  std::string path;
  Fields fields;
  std::string error;
};

/// A local server on a clock that the test moves, spoken to over real HTTP.
class ServerTest : public testing::Test {
 protected:
  /// Wednesday 10 January 2024, 12:00 in Shanghai.
  static constexpr std::int64_t kStartSeconds = 1'704'859'200;

  ServerTest();
  ~ServerTest() override;

  /// Starts the server anew on the same database, with a sample role for all accounts if named.
  void restart(const std::string& sample = {});
  void stop();
  void pass(std::int64_t seconds) { nowMs += seconds * 1000; }

  /// A post without a token.
  Json post(const std::string& path, const Fields& fields = {});

  /// A post with the gamer's token, whatever its answer.
  Json attempt(const Gamer& gamer, const std::string& path, Fields fields = {});

  /// The same, but it fails the test when it is refused.
  Json ask(const Gamer& gamer, const std::string& path, Fields fields = {});

  /// Each case must be refused and leave the gamer's stored role as it was.
  void expectRefused(const Gamer& gamer, const std::vector<Refused>& cases);

  /// A new guest account on a server. With a sample, `name` is that of its role.
  Gamer enterAsGuest(const std::string& sid = "1");

  /// A new guest with a new role, which has the fire spirit.
  Gamer newGamer(const std::string& name, const std::string& sid = "1");

  Json role(const Gamer& gamer) { return ask(gamer, "/role"); }
  void patch(const Gamer& gamer, const Json& changes);

  /// Grants one piece or pet, and returns its GUID.
  std::string give(const Gamer& gamer, int qzid);

  /// How much of an item or a mark the gamer holds.
  std::int64_t countOf(const Gamer& gamer, int qzid);

  /// The entry of one of the role record's bags; null when it has none of that GUID.
  Json thing(const Gamer& gamer, const std::string& bag, const std::string& guid);

  TempFolder folder;
  std::atomic<std::int64_t> nowMs = kStartSeconds * 1000;
  std::optional<LocalServer> server;

 private:
  std::unique_ptr<httplib::Client> client_;
};

/// The folder of the running test program, which holds res/ and the other programs.
std::filesystem::path programFolder();

}  // namespace vaxo::server
