/*
 * Gives the model's tests a player that talks to a scripted server and writes down all it tells
 * the outside. The fixture fills a temporary folder with small static tables and points the link
 * at the scripted peer, and build() makes a player from a JSON record. Callbacks, host calls and
 * update events all write into one journal, so a test can check their order as a single string.
 * The usual course is to build a player, call a method, then settle to let the answer in and read
 * the journal.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "app/model/server_connect.h"
#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "engine/store/settings.h"
#include "support/scripted_peer.h"
#include "support/temp_folder.h"

namespace vaxo {

/// Everything that the model told the outside, in order.
using Journal = std::vector<std::string>;

/// A callback of any of the model's forms, which writes "ok" or the error into the journal.
struct Probe {
  // A pointer to the shared journal, so every copy of a probe writes to the same place.
  Journal* journal;

  void operator()() const { journal->push_back("ok"); }
  // Takes plain values. A Result picks the overload below, which is more specialized; without that
  // one an error would be journalled as "ok".
  void operator()(const auto&) const { (*this)(); }
  template <class T>
  void operator()(const Result<T>& result) const {
    journal->push_back(result ? "ok" : "error " + result.error());
  }
};

class RecordingHost final : public PlayerHost {
 public:
  explicit RecordingHost(Journal& journal) : journal_(journal) {}

  void showNotic(const std::string& text) override { journal_.push_back("notice " + text); }
  void showArrNotic(const std::vector<NoticeLine>& lines) override {
    journal_.push_back("block");
    // Only the latest block is kept, and the journal says just that one came, so a test that cares
    // for the wording looks here.
    lastBlock = lines;
  }
  void refetchRole() override { journal_.push_back("refetch"); }
  void bumpDataVersion() override { journal_.push_back("version"); }

  std::vector<NoticeLine> lastBlock;

 private:
  Journal& journal_;
};

/// A link that has entered a scripted server, with a few rows of static data.
class ModelTest : public testing::Test {
 protected:
  static constexpr int kNow = 1'700'000'000;

  /// A role with a worn and two spare pieces, four pets and some of every currency.
  static constexpr auto kRole = R"({
    "id": "r1", "name": "阿虎", "level": 35, "att": 100, "vip": 1, "vipreward": 1, "bossgift": 3,
    "dcoin": 500, "scoin": 50000, "smelt": 7, "bagslots": 30, "petslots": 10, "map": 1001,
    "position2": "e1", "onridepet": "p4", "onpvpfightpet2": "p2",
    "equips": [{"GUID": "e1", "QZID": 10001}, {"GUID": "e2", "QZID": 10001},
               {"GUID": "e3", "QZID": 10002}],
    "pets": [{"GUID": "p1", "QZID": 20001, "weak": 9}, {"GUID": "p2", "QZID": 20001, "weak": 9},
             {"GUID": "p3", "QZID": 20001}, {"GUID": "p4", "QZID": 20002}],
    "props": [{"GUID": "i1", "QZID": 30200, "count": 90}, {"GUID": "i2", "QZID": 30172, "count": 12},
              {"GUID": "i3", "QZID": 30176, "count": 1}]})";

  // The members are already built when this body runs, so the tables appear only after `resources`
  // and `qz` were constructed. Tables without rows are still written, as empty objects.
  ModelTest() {
    for (const char* name : {"PVPREWARD", "RIDINGPET", "PETEXP", "SKILLS", "SKILLSCONSUME",
                             "FAMILYSKILL", "FAMILYPRIVILEGE", "PETPIECETABLE", "RIDDING_PET_SKIN",
                             "PLAYER_ANIMATION", "VIPEXP", "VIPGET"}) {
      table(name, "{}");
    }
    table("QZDB", R"({"30200": {"NAME": "火种", "TYPE": 3}})");
    table("ROLE_ICON", R"({"901": "first.png", "902": "second.png"})");
    // The levels sit on both sides of a limit: a role of level 35 may wear pieces up to level 40,
    // so 10001 fits and 10002, at 41, is refused.
    table("EQUIPMENT", R"({"10001": {"LEVEL": 40, "NAME": "石斧", "POSITION": 2},
                           "10002": {"LEVEL": 41, "NAME": "骨盔", "POSITION": 3}})");
    table("PET", R"({"20001": {"NAME": "小虎", "NPOE": 2, "NPOF": 8}, "20002": {"NAME": "小龙"}})");
    table("MAP", R"({"1001": {"MAPNAME": "海滩", "UNLOCKMAP": 41001},
                     "1002": {"MAPNAME": "丛林", "UNLOCKMAP": 41002},
                     "1003": {"MAPNAME": "山谷", "UNLOCKMAP": 41003}})");

    server.SERVER_HOST = ScriptedPeer::kHost;
    server.SERVER_PORT = peer.port();
    server.SERVER_ID = "7";
    server.setUserAndToken("user", "secret");
  }
  // Holds for every test on this fixture: an error that reaches the diagnostics fails the test
  // even if all its own checks passed.
  ~ModelTest() override { EXPECT_THAT(diagnostics.errors, testing::IsEmpty()); }

  static Json json(std::string_view text) { return Json::parse(text).value(); }

  /// Replaces `player`, as the session does.
  Player& build(std::string_view record = kRole) {
    // The earlier player loses its owner here, so a reference from a former build() must not be
    // used unless something else still holds that player.
    player = std::make_shared<Player>(json(record), server, host);
    // Connecting through `host` ties the event to it, so dropping the host's callbacks silences
    // this one too.
    player->EVENT_DATA_UPDATE.connect(host, [this] { journal.push_back("event"); });
    return *player;
  }

  /// Lets the answers arrive, and gives the journal since the last call, joined by commas.
  std::string settle() {
    http.waitForTransfers();
    http.pump();
    // Emptying the journal while reading it makes each call report only what happened since the
    // one before.
    return fmt::format("{}", fmt::join(std::exchange(journal, {}), ", "));
  }

  /// The same, where every path answers with `body`.
  std::string settleWith(std::string body) {
    // The body stays in force, so a later plain settle() gets the same answer again.
    peer.answer(ScriptedPeer::kAnyPath, std::move(body));
    return settle();
  }

  TempFolder folder;
  Diagnostics diagnostics;
  Clock clock{kNow};
  Resources resources{folder.path()};
  Settings settings{folder.path()};
  QZManager qz;
  // Declared before `server`, whose initializer asks for the port.
  ScriptedPeer peer;
  HttpClient http;
  ServerConnect server{
      {ScriptedPeer::kHost, peer.port()}, {ScriptedPeer::kHost, peer.port()}, "500026"};
  Journal journal;
  Probe probe{&journal};
  RecordingHost host{journal};
  // Declared after the link and the host that players refer to, so it is released before they are
  // destroyed.
  std::shared_ptr<Player> player;

 private:
  void table(std::string_view name, std::string_view rows) const {
    folder.write(fmt::format("db/{}.json", name), rows);
  }
};

}  // namespace vaxo
