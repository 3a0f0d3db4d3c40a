/*
 * Runs a real local server for a test and talks to it over HTTP the way a client does. Requests
 * pass down a chain: ask calls attempt, which adds the gamer's credentials and calls post, which
 * sends a form and parses the JSON answer. Helpers that read the role go through the same chain,
 * while patch and give change it directly through the server object. The database folder and the
 * clock belong to the fixture, so they outlive a restart.
 */
#include "server/server_fixture.h"

#include <httplib.h>

namespace vaxo::server {

std::filesystem::path programFolder() {
  // Found through the running executable, so the result doesn't depend on the working directory.
  // The /proc path exists on Linux.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

ServerTest::ServerTest() { restart(); }

ServerTest::~ServerTest() = default;

void ServerTest::restart(const std::string& sample) {
  stop();
  // The clock callback captures the fixture and reads its atomic, so pass() takes effect on the
  // running server at once. In the class, folder and nowMs are declared before server and are
  // therefore destroyed after it.
  server.emplace(LocalServer::Options{.database = folder.path() / "server.db",
                                      .res = programFolder() / "res",
                                      .sample = sample,
                                      .seed = 1,
                                      .nowMs = [this] { return nowMs.load(); },
                                      .cheapPasswordHashing = true});
  // The client is rebuilt because its port comes from the new server.
  client_ = std::make_unique<httplib::Client>("127.0.0.1", server->port());
  client_->set_keep_alive(true);
  client_->set_tcp_nodelay(true);
  client_->set_read_timeout(std::chrono::seconds(60));
}

void ServerTest::stop() { server.reset(); }

Json ServerTest::post(const std::string& path, const Fields& fields) {
  httplib::Params form;
  for (const auto& [name, value] : fields) {
    // Texts go in raw, as dump() would wrap them in quotes; the number 901 becomes "901".
    form.emplace(name, value.is_string() ? value.get<std::string>() : value.dump());
  }
  const auto response = client_->Post(path, form);
  // A refusal is no failure here: it comes with status 200 and an "error" field, and is returned
  // to the caller.
  if (!response || response->status != 200) throw std::runtime_error("no answer to " + path);
  return Json::parse(response->body);
}

Json ServerTest::attempt(const Gamer& gamer, const std::string& path, Fields fields) {
  // try_emplace keeps a username or token that the test has put into the fields itself.
  fields.try_emplace("username", gamer.username);
  fields.try_emplace("token", gamer.token);
  return post(path, fields);
}

Json ServerTest::ask(const Gamer& gamer, const std::string& path, Fields fields) {
  Json answer = attempt(gamer, path, std::move(fields));
  // contains() is false for arrays and texts, so such answers pass as accepted.
  if (answer.contains("error")) throw std::runtime_error(path + " was refused: " + answer.dump());
  return answer;
}

void ServerTest::expectRefused(const Gamer& gamer, const std::vector<Refused>& cases) {
  const std::string before = server->storedRole(gamer.name);
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.path + " " + Json(refused.fields).dump());
    const Json answer = attempt(gamer, refused.path, refused.fields);
    // value() throws on anything but an object, so other answers count as having no error and fail
    // the next check.
    const std::string error = answer.is_object() ? answer.value("error", "") : "";
    EXPECT_NE(error, "");
    // The server's general fault text is not empty either and would otherwise pass for a refusal.
    EXPECT_NE(error, "服务器开小差了,请稍后再试") << "a fault, not a refusal";
    if (!refused.error.empty()) {
      EXPECT_EQ(error, refused.error);
    }
    EXPECT_EQ(server->storedRole(gamer.name), before);
  }
}

Gamer ServerTest::enterAsGuest(const std::string& sid) {
  const std::string uid = post("/autologin").at("uid");
  const Json entry = post("/enter", {{"uid", uid}, {"sid", sid}});
  const Json summary = post("/roleinfo", {{"uid", uid}, {"sid", sid}});
  return {summary.value("name", ""), uid, entry.at("username"), entry.at("token")};
}

Gamer ServerTest::newGamer(const std::string& name, const std::string& sid) {
  Gamer gamer = enterAsGuest(sid);
  // Set by hand, since the summary was read before this role existed.
  gamer.name = name;
  ask(gamer, "/newrole", {{"playername", name}, {"pet", 20049}, {"imageId", 901}, {"npof", 10}});
  return gamer;
}

void ServerTest::patch(const Gamer& gamer, const Json& changes) {
  server->patchRole(gamer.name, changes.dump());
}

std::string ServerTest::give(const Gamer& gamer, int qzid) {
  // The grant returns no GUID, so the new thing is looked for at the end of each bag.
  server->grant(gamer.name, qzid);
  const Json record = role(gamer);
  for (const char* bag : {"equips", "pets"}) {
    const Json& things = record.at(bag);
    if (!things.empty() && things.back().at("QZID") == qzid) return things.back().at("GUID");
  }
  throw std::runtime_error(fmt::format("{} is neither a piece nor a pet", qzid));
}

std::int64_t ServerTest::countOf(const Gamer& gamer, int qzid) {
  const Json record = role(gamer);
  for (const char* bag : {"props", "others", "tasks"}) {
    for (const Json& entry : record.at(bag)) {
      if (entry.at("QZID") == qzid) return entry.at("count");
    }
  }
  return 0;
}

Json ServerTest::thing(const Gamer& gamer, const std::string& bag, const std::string& guid) {
  // Takes the first entry of that QZID, and gives 0 when no bag has one.
  const Json record = role(gamer);
  for (const Json& entry : record.at(bag)) {
    if (entry.at("GUID") == guid) return entry;
  }
  return nullptr;
}

}  // namespace vaxo::server
