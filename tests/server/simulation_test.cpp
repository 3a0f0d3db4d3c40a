/*
 * Tests the fight simulation without sending requests to a server. Teams are built from invented
 * roles, map tables or bare dummies, and simulate() turns two of them and a seed into an outcome
 * with a script. One test replays recorded scripts through a spectator that keeps its own tally of
 * life and compares it with each event. The others read the outcome or the raw events to check the
 * round limit, the length of a skill and the balance of the map bosses.
 */
#include "server/fight/simulation.h"

#include <set>

#include <gmock/gmock.h>

#include "server/fight/blows.h"
#include "server/fight/lineup.h"
#include "server/fight/script_record.h"
#include "server/model/pet_skills.h"
#include "server/residents/invented_role.h"
#include "server/server_fixture.h"
#include "server/wilds/beasts.h"

namespace vaxo::server::fight {
namespace {

/// Follows a script as a spectator would, and fails where it contradicts itself.
class Spectator {
 public:
  // Rounds may repeat or rise but never fall: exchange() hands back the round of the former event
  // while storing that of this one. The last event is judged after it has been followed, when the
  // tally is final.
  void watch(const Json& script) {
    ASSERT_EQ(script.front()["fe"], "init");
    int round = 1;
    for (const Json& event : script) {
      SCOPED_TRACE(event.dump());
      EXPECT_GE(event["rou"], std::exchange(round, event["rou"]));
      follow(event);
    }
    EXPECT_LE(round, kRoundLimit);
    judge(script.back());
  }

  /// Kinds of events, flags, weapons, endings, suit powers and skills.
  std::set<std::string> seen;

 private:
  using Place = std::pair<int, int>;
  // Side and position together name a slot; a fighter that is switched in can take the slot of a
  // dead one.
  static Place placeOf(const Json& fighter) { return {fighter["side"], fighter["positionIdx"]}; }

  // What is seen is noted first, then the tally is updated by kind. The dead and cure branches
  // must stand before the general one for events with "def", since a death has that field too but
  // is no blow.
  void follow(const Json& event) {
    const std::string kind = event["fe"];
    seen.insert(kind);
    for (const char* flag : {"follow", "mutil"}) {
      if (event.contains(flag)) seen.insert(flag);
    }
    for (const char* text : {"wepn", "re", "name", "qzid"}) {
      if (event.contains(text)) seen.insert(event[text].get<std::string>());
    }
    if (event.value("np", 0) > 0) seen.insert("np");

    if (kind == "init") {
      // Each script starts from an empty tally, while seen keeps growing over all scripts watched.
      hp_.clear();
      for (const Json& fighter : event["data"]) enter(fighter);
    } else if (kind == "sw") {
      enter(event["on"]);
    } else if (kind == "dead") {
      // The blow must already have brought the life to 0. Erasing the slot lets a successor enter
      // it.
      EXPECT_EQ(hp_.at(placeOf(event["def"])), 0);
      hp_.erase(placeOf(event["def"]));
    } else if (kind == "cure") {
      EXPECT_GT(hp_.at(placeOf(event["att"])), 0);
      change(event["att"], event["val"]);
    } else if (event.contains("def")) {
      EXPECT_TRUE(hp_.contains(placeOf(event["att"])));
      // An attack without "dam" counts as 0 damage, but its reported life is still compared.
      change(event["def"], -event.value("dam", 0));
    }
  }

  void enter(const Json& fighter) {
    EXPECT_TRUE(hp_.emplace(placeOf(fighter), fighter["cur_hp"]).second) << "the slot is taken";
  }

  // Life stops at 0, so a blow of 700 against 500 leaves 0. Healing isn't capped here: a cure that
  // reports more than it can give ends above tol_hp or differs from cur_hp, and fails.
  void change(const Json& fighter, int amount) {
    int& hp = hp_.at(placeOf(fighter));
    hp = std::max(0, hp + amount);
    EXPECT_EQ(fighter["cur_hp"], hp);
    EXPECT_LE(hp, fighter["tol_hp"]);
  }

  // An ending with "re" needs survivors on both sides. Without it a win leaves only side 0
  // standing, and a loss only side 1.
  void judge(const Json& verdict) {
    std::array<int, 2> standing{};
    for (const auto& [place, hp] : hp_) {
      EXPECT_GT(hp, 0) << "a death went untold";
      ++standing.at(place.first);
    }
    const bool limit = verdict.contains("re");
    EXPECT_EQ(standing[0] > 0, limit || verdict["fe"] == "win");
    EXPECT_EQ(standing[1] > 0, limit || verdict["fe"] == "lost");
  }

  std::map<Place, int> hp_;
};

// The first power is life and the second attack. With huge life and an attack of 1 it serves as a
// wall that neither falls nor hurts.
Fighter dummy(double hp, double attack) { return {.stats = {.powers = {hp, attack, 0, 1}}}; }

class ServerSimulation : public testing::Test {
 protected:
  Role invent(const Career& career) {
    Role role;
    liveThrough(role, career, {tables, dice, {}});
    return role;
  }

  const Tables tables{programFolder() / "res"};
  Dice dice{1};
};

TEST_F(ServerSimulation, ScriptsAreConsistentAndShowEverythingOverTime) {
  // A level-140 party with a random suit, whose first fighting pet becomes a random kind with full
  // talents. The kind is set before the skills are taught, because the teaching gets the pet as it
  // then stands.
  const auto champion = [&] {
    Role role = invent({140, 3, static_cast<Suit>(dice.between(0, 3))});
    Pet& pet = role.pet(role.onfightpet1);
    pet.qzid = dice.pick(tables.pets()).first;
    pet.talent = {100, 100, 100, 100};
    teachBestSkills(role, pet, 1, tables);
    return partyOf(role, tables);
  };
  const MapTemplate& map = tables.map(1021);
  const Team wall{.members = {dummy(1e9, 1)}};
  // The same wall as a party, since the kind of the enemy team changes how the round limit is
  // decided.
  const Team walledParty{Team::Kind::Party, wall.members};

  Spectator spectator;
  // Stops at the first seed that fails, so that one faulty script doesn't bury the report under
  // others.
  for (int seed = 0; seed < 150 && !HasFailure(); ++seed) {
    const Team own = champion();
    const std::array enemies{champion(), packOf(map, rollEncounter(map, dice), tables, dice),
                             bossOf(map, tables), seed % 2 == 0 ? wall : walledParty};
    // Two seeds in a row meet the same sort of enemy: 0 and 1 a champion, 2 and 3 a pack, 4 and 5
    // a boss, 6 and 7 the walls. Without the halving, the wall slot would come up for odd seeds
    // alone, and the plain wall would never be fought.
    const Team& enemy = enemies[seed / 2 % enemies.size()];
    const Json script = scriptRecord(simulate(own, enemy, seed).script);
    spectator.watch(script);
    // The same teams and seed must give the same script again.
    EXPECT_EQ(script, scriptRecord(simulate(own, enemy, seed).script));
  }
  EXPECT_THAT(
      spectator.seen,
      testing::IsSupersetOf({"init",  "effect", "reflect",   "att",  "cri",   "miss",  "skill",
                             "cure",  "dead",   "sw",        "win",  "lost",  "np",    "follow",
                             "mutil", "bow",    "boomerang", "over", "hpcom", "50036", "50037",
                             "御风",  "鼓舞",   "源泉",      "责罚", "夺取",  "碎甲"}));
}

TEST_F(ServerSimulation, CarriedLifeDecidesBetweenPartiesAtTheRoundLimit) {
  Team own{Team::Kind::Party, {dummy(1e6, 1), dummy(1e6, 1), dummy(500, 1)}};
  Team rival{Team::Kind::Party, {dummy(1e6, 1)}};
  own.members[0].carriedHp = 600'000;
  own.members[2].carriedHp = 123;

  // The rival has no carried life set and so leads with its full million against 600,000. At
  // 500,000 it falls behind, and the same fight is won.
  EXPECT_FALSE(simulate(own, rival, 1).won);
  rival.members[0].carriedHp = 500'000;
  const Outcome outcome = simulate(own, rival, 1);
  EXPECT_TRUE(outcome.won);
  // With an attack of 1 the rival takes less than 100 life in the whole fight, so the first pet
  // never falls and the others keep what they carried.
  EXPECT_NEAR(outcome.hpLeft[0], 600'000, 100);
  EXPECT_EQ(outcome.hpLeft[2], 123) << "the second pet never fought";

  // Nothing but the kind changes, and the lead in life no longer wins.
  rival.kind = Team::Kind::Pack;
  EXPECT_FALSE(simulate(own, rival, 1).won);
}

TEST_F(ServerSimulation, ASkillHoldsForTheRoundsThatItsIconShows) {
  Team own{.members = {dummy(1e9, 1000)}};
  // Keeps critical hits out, as their higher damage could be mistaken for the effect of the skill.
  own.members[0].stats.cri = -100;
  own.members[0].skills = {skillOf(50036, 10, tables)};
  const Team wall{.members = {dummy(1e9, 1)}};
  const double plain = plainDamage(own.members[0].stats, wall.members[0].stats, 0);

  int strengthened = 0;
  for (int seed = 0; seed < 10; ++seed) {
    int expiry = 0;
    for (const Event& event : simulate(own, wall, seed).script) {
      if (std::holds_alternative<SkillUse>(event.what)) {
        // A skill used in round 3 with a duration of 2 gives 5: rounds 3 and 4 must be strong,
        // round 5 plain again. Before the first use expiry is 0, so blows must be plain then too.
        expiry = event.round + tables.row("SKILLS", 50036)["DURATION"].get<int>();
      }
      const auto* attack = std::get_if<Attack>(&event.what);
      if (!attack || attack->attacker.side != Side::Own || attack->blow == Blow::Miss) continue;
      EXPECT_EQ(attack->damage > 1.5 * plain, event.round < expiry);
      strengthened += event.round < expiry;
    }
  }
  // Without this the test would pass even if the skill had never been used.
  EXPECT_GT(strengthened, 0);
}

TEST_F(ServerSimulation, TheRecommendedPowerDecidesOverEachMapsBoss) {
  for (const auto& [id, map] : tables.maps()) {
    if (!tables.row("MAP", id).contains("BOSS") || map.minLevel == 1) continue;
    const auto winsOfTwenty = [&](double share) {
      int wins = 0;
      for (int seed = 0; seed < 20; ++seed) {
        Team party = partyOf(invent({map.maxLevel}), tables);
        // Scales the party so that its first member's power meets the given share of the map's
        // recommendation. If that is 1000 and the member has 2000, a share of 1.15 gives 0.575. It
        // is worked out before the loop, which changes the very stats it is measured on.
        const double factor = share * map.recommendedPower / combatPower(party.members[0].stats);
        for (Fighter& member : party.members) member.stats.powers = member.stats.powers * factor;
        wins += simulate(party, bossOf(map, tables), seed).won;
      }
      return wins;
    };
    // Single fights depend on chance, so the bounds leave room: 12 of 20 wins at 15% above the
    // recommendation, at most 4 at 30% below it.
    EXPECT_GE(winsOfTwenty(1.15), 12) << map.name;
    EXPECT_LE(winsOfTwenty(0.7), 4) << map.name;
  }
}

}  // namespace
}  // namespace vaxo::server::fight
