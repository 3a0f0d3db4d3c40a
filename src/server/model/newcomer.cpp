/*
 * Fills a role with its first belongings, either the modest set of a newcomer or the full state
 * described by a sample's JSON. Both draw pieces and pets from the world's tables and dice, so the
 * results follow the dice's seed. The role's level must be set beforehand, since it decides which
 * pieces fit.
 */
#include "server/model/newcomer.h"

#include "server/model/ids.h"
#include "server/model/pet_skills.h"
#include "server/model/rewards.h"

namespace vaxo::server {
namespace {

constexpr int kWeaponSlot = 2;
constexpr int kStartingTalentPoints = 10;
constexpr int kLeastStartingTalent = 50;
/// Enough for grade S, which opens every skill.
constexpr int kLeastSampleTalent = 90;

void wearFullSet(Role& role, const Json& worn, const World& world) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const Suit suit = worn.at("suits").at(slot - 1);
    const PieceTemplate& kind =
        *world.tables.piecesLike(world.tables.pieceFor(slot, role.level), suit).front();
    // `add` returns the stored piece, so the strength set next lands in the role itself. Slots
    // count from 1, but `worn` from 0.
    Piece& piece = role.add(rollPiece(kind, world.dice.pick(worn.at("qualities")), world.dice));
    piece.strengthlevel = worn.at("strengthlevel");
    role.worn[slot - 1] = piece.guid;
  }
}

void fillBag(Role& role, int pieces, const World& world) {
  for (int i = 0; i < pieces; ++i) {
    const int level = world.dice.between(role.level / 2, role.level);
    const PieceTemplate& kind = world.tables.pieceFor(i % kSlotCount + 1, level);
    // Quality rises by one every two pieces and starts over after `kGodQuality`: pieces 0 and 1
    // get 0, pieces 2 and 3 get 1.
    role.add(rollPiece(kind, i / 2 % (kGodQuality + 1), world.dice));
  }
}

// Each pet is levelled, locked and taught before it is added; the GUID that it has in the role
// then fills the post.
void employPets(Role& role, const Json& team, const World& world) {
  const auto hire = [&](const char* place) {
    Pet pet = rollPet(team.at(place), world.dice, kLeastSampleTalent);
    pet.level = role.level;
    pet.lock = true;
    teachBestSkills(role, pet, 1, world.tables);
    return role.add(pet).guid;
  };
  role.onfightpet1 = hire("fight1");
  role.onfightpet2 = hire("fight2");
  role.onpvpfightpet1 = hire("arena1");
  role.onpvpfightpet2 = hire("arena2");
  role.onridepet = hire("ride");
  role.setMark(world.tables.pet(role.pet(role.onridepet).qzid).ridingMark);
}

}  // namespace

void equipNewcomer(Role& role, int pet, const World& world) {
  role.skillpoints = kStartingTalentPoints;
  role.setMark(world.tables.map(role.map).unlockMark);
  role.add(rollPiece(world.tables.pieceFor(kWeaponSlot, role.level), 1, world.dice));
  role.add(rollPet(pet, world.dice, kLeastStartingTalent));
  grant(role,
        {{item::kStoneCoins, 2000},
         {item::kDiamonds, 100},
         {item::kFireSeed, 50},
         {item::kPetMeat, 5}},
        world);
}

void growIntoSample(Role& role, const Json& sample, const World& world) {
  // The fields come first, because the steps below read the level that they set.
  sample.at("fields").get_to(role);
  for (const int mark : sample.at("marks")) role.setMark(mark);
  wearFullSet(role, sample.at("worn"), world);
  fillBag(role, sample.at("bagPieces"), world);
  employPets(role, sample.at("team"), world);
  for (const int qzid : sample.at("idlePets")) {
    Pet pet = rollPet(world.tables.pet(qzid).qzid, world.dice);
    // About three in ten idle pets get a level drawn between 2 and the role's; the others stay at
    // 1.
    pet.level = world.dice.percent(30) ? world.dice.between(2, role.level) : 1;
    role.add(pet);
  }
}

}  // namespace vaxo::server
