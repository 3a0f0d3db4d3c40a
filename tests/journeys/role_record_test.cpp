/*
 * Checks that taking a role record into a living player model gives the same result as building a
 * new model from that record. The veteran's record is fetched as JSON and edited step by step.
 * Every edited record goes both into one long-lived model and into a fresh one, and the two are
 * compared. Addresses of pets and pieces are noted around every step, since holders of such
 * pointers rely on them staying valid. A second test asks the same of the record that the session
 * takes in after a fight.
 */
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/config/item_ids.h"
#include "journeys/veteran_journey.h"

namespace vaxo {
namespace {

using Record = nlohmann::ordered_json;

/// The first element of a bag whose entries satisfy `test`.
Record& firstOf(Record& bag, const std::function<bool(const Record&)>& test = {}) {
  // The reference returned points into `bag`, so an edit through it changes the record itself. An
  // empty `test` accepts the first entry; an empty bag throws like one without a match.
  for (Record& entry : bag) {
    if (!test || test(entry)) return entry;
  }
  throw std::runtime_error("the veteran has no such thing");
}

class RoleRecord : public VeteranJourney {
 protected:
  /// The record as the session's next fetch would get it.
  Record fetch() {
    // The callback writes to this local by reference, so the answer must be in before settle()
    // returns. If it failed or is still out, value() throws.
    std::optional<Json> record;
    app->server.requestRoleRecord({}, "role", [&](const Result<Json>& answer) {
      if (answer) record = *answer;
    });
    settle();
    return Record::parse(record.value().dump());
  }

  std::shared_ptr<Player> build(const Record& record) const {
    return std::make_shared<Player>(read(record), app->server, *app->game_logic);
  }

  static Json read(const Record& record) { return Json::parse(record.dump()).value(); }

  /// Where each of the model's pets and pieces lives.
  static std::map<Guid, const void*> places(const Player& player) {
    // The addresses are only compared, so one may be kept after its element has gone.
    std::map<Guid, const void*> places;
    for (const Pet& pet : player.pets) places[pet.id] = &pet;
    for (const Equipment& piece : player.equips) places[piece.id] = &piece;
    return places;
  }
};

TEST_F(RoleRecord, TakenInPlaceItGivesTheModelThatItBuildsAndKeepsWhatIsUnchanged) {
  Record record = fetch();
  ASSERT_GT(record["equips"].size(), 2u);
  ASSERT_GT(record["pets"].size(), 2u);
  const Record veteran = record;
  const auto model = build(record);
  // Asked once, so that a stale answer would show.
  model->getMapName();
  model->getPetGotNumStr();

  // The edits add up, because the record is not reset between steps; only the last one restores
  // the copy made at the start.
  const std::pair<const char*, std::function<void(Record&)>> steps[] = {
      {"scalars change and some go",
       [](Record& role) {
         role["scoin"] = role.value("scoin", 0.0) + 1;
         role["map"] = 1002;
         role["petRecord"] = "1;1";
         role.erase("cri");
         role.erase("bossgift");
       }},
      {"a piece is strengthened",
       [](Record& role) {
         Record& piece = firstOf(role["equips"]);
         piece["strengthlevel"] = piece.value("strengthlevel", 0) + 1;
       }},
      {"the bags come in another order",
       [](Record& role) {
         for (const char* bag : {"equips", "pets", "props"}) {
           std::reverse(role[bag].begin(), role[bag].end());
         }
       }},
      {"a pet goes, one comes and one is sent twice",
       [](Record& role) {
         // Pets A, B, C become B, C, B', N: B' has B's GUID but a level one higher, and N is C
         // under a new GUID. The indexes 1 and 2 are why more than two pets are required above.
         Record& pets = role["pets"];
         Record twin = pets[1];
         twin["level"] = twin.value("level", 1) + 1;
         Record newcomer = pets[2];
         newcomer["GUID"] = "newcomer";
         pets.erase(pets.begin());
         pets.push_back(twin);
         pets.push_back(newcomer);
       }},
      {"a consumable becomes a mark and the marks go",
       [](Record& role) {
         // The entry keeps its GUID while its kind crosses kFirstMark. One without a QZID reads as
         // 0.
         firstOf(role["props"], [](const Record& thing) {
           return thing.value("QZID", 0) < item::kFirstMark;
         })["QZID"] = item::kFirstMark + 1;
         role["others"] = Record::array();
         role["tasks"] = Record::array();
       }},
      {"a skill goes",
       [](Record& role) {
         if (!role["skills"].empty()) role["skills"].erase(role["skills"].begin());
       }},
      {"the bags are empty",
       [](Record& role) {
         // One bag is missing and the other is present but empty; both must clear the model's
         // list.
         role.erase("pets");
         role["equips"] = Record::array();
       }},
      {"all comes back", [&veteran](Record& role) { role = veteran; }},
  };
  for (const auto& [step, change] : steps) {
    change(record);
    const auto placesBefore = places(*model);
    model->takeRecord(read(record));
    const auto fresh = build(record);
    EXPECT_TRUE(*model == *fresh) << step;
    EXPECT_EQ(model->getMapName(), fresh->getMapName()) << step;
    EXPECT_EQ(model->getPetGotNumStr(), fresh->getPetGotNumStr()) << step;
    // What is still there stays where it was, changed or not.
    for (const auto& [guid, place] : places(*model)) {
      // Newcomers have no earlier place to compare with.
      if (placesBefore.contains(guid)) {
        EXPECT_EQ(placesBefore.at(guid), place) << step << guid;
      }
    }
  }
}

TEST_F(RoleRecord, TheSessionTakesTheRecordOfEachFightIntoItsModel) {
  // Holding the model keeps its address from being reused, so the comparison after the fight can
  // tell a new model from the old one.
  const auto model = app->player;
  const Pet* pet = &*model->pets.begin();
  changeRole(game, R"({"scoin": 123456})");
  awaitEndOfFight();
  EXPECT_EQ(app->player, model);
  EXPECT_EQ(&*model->pets.begin(), pet);
  EXPECT_TRUE(*model == *build(fetch()));
}

}  // namespace
}  // namespace vaxo
