// The requests of `Player` about pets.

#include <fmt/format.h>

#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/server_connect.h"

namespace vaxo {
namespace {

// Sends the pet requests and brings the pet bag, meats and coins in line with the answers. Where
// an answer describes a pet, `readPet` checks it and fixes its key; fusing, levelling and rebirth
// then share `takePet`, which removes the used pets, stores the new one, emits the update and
// calls `done`, in that order. Feeding follows the same pattern but pays with meats. The remaining
// requests mostly pass the answer on without touching the model.
constexpr int kPetRenameCoins = 10000;

/// The pet that an answer describes, under the key that it will have in the bag.
std::optional<Pet> readPet(const Guid& guid, const Json& answer) {
  // An empty GUID is refused as well, since the pet could not be stored under it.
  if (guid.empty() || !isItemRecord(answer)) return std::nullopt;
  Pet pet(answer);
  pet.id = guid;
  return pet;
}

// Builds a JSON object by hand, with the ids quoted because JSON keys must be strings: 101 twice
// and 205 once give `{"101":2,"205":1}`. An empty map gives `{}`.
std::string meatsAsJson(const std::map<int, int>& meats) {
  std::vector<std::string> members;
  members.reserve(meats.size());
  for (const auto& [qzid, count] : meats) members.push_back(fmt::format("\"{}\":{}", qzid, count));
  // The doubled braces are fmt's escape for literal ones; the inner pair takes the joined members.
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace

void Player::takePet(const Guid& guid, const Json& answer, const std::vector<Guid>& usedUp,
                     const OnSuccess<Pet>& done) {
  const auto pet = readPet(guid, answer);
  // Leaves before anything is erased, so an unusable answer does not cost the pets in `usedUp`.
  if (!pet) return host_->showNotic(kRequestFailed);

  // The server may give the new pet the GUID of one that it was made from.
  for (const Guid& each : usedUp) pets.erase(each);
  pets.put(guid, *pet);
  EVENT_DATA_UPDATE.emit();
  if (done) done(*pet);
}

void Player::oneKeySellPet(Callback done) {
  askSilently("onekeysellpet", {}, OnError::kLog, [this, done](const Json& answer) {
    announceSale(answer["sget"], answer["fget"]);
    if (done) done();
    EVENT_DATA_UPDATE.emit();
  });
}

void Player::petEatMeats(const Guid& pet, const std::map<int, int>& meats, Reply<> reply) {
  // Summed in 64 bits, since the counts are `int` and their sum could overflow one.
  std::int64_t total = 0;
  for (const auto& [qzid, count] : meats) total += count;
  // Feeding nothing is a success without a request: `{101: 0}` adds up to 0 and ends here.
  if (total < 1) return tell(reply, {});

  const auto patch = [this, pet, meats](const Json& answer) -> Result<> {
    const auto fed = readPet(pet, answer);
    if (!fed) return failure(kRequestFailed);
    // Booked only after the fed pet was read; a count of 3 is added as -3.
    for (const auto& [qzid, count] : meats) addProertyNum(qzid, -count);
    pets.put(pet, *fed);
    EVENT_DATA_UPDATE.emit();
    return {};
  };
  ask("petmeats", {{"guid", unlessEmpty(pet)}, {"meats", meatsAsJson(meats)}},
      reading(patch, reply));
}

void Player::getPetFuseThings(const Guid& main, const Guid& assist1, const Guid& assist2,
                              OnSuccess<Pet> done) {
  const auto patch = [=, this](const Json& answer) {
    // A missing `GUID` becomes an empty one, which `readPet` refuses, so all three pets stay in
    // the bag.
    takePet(answer["GUID"].text().value_or(""), answer, {main, assist1, assist2}, done);
  };
  askSilently("petfuse", {{"main", unlessEmpty(main)}, {"assist", assist1 + ";" + assist2}},
              OnError::kNotice, patch);
}

void Player::serverForMMLvUp(const Guid& pet, OnSuccess<Pet> done) {
  if (pet.empty()) return;
  // No pet is used up: the levelled one replaces itself under the same GUID.
  askSilently("mmlvup", {{"guid", pet}}, OnError::kNotice,
              [=, this](const Json& answer) { takePet(pet, answer, {}, done); });
}

void Player::serverForPetRein(const Guid& mmguid, const Guid& petguid, OnSuccess<Pet> done) {
  if (mmguid.empty() || petguid.empty()) return;
  // `mmguid` is used up and erased, while the result is stored under `petguid`.
  askSilently("petrein", {{"mmguid", mmguid}, {"petguid", petguid}}, OnError::kNotice,
              [=, this](const Json& answer) { takePet(petguid, answer, {mmguid}, done); });
}

void Player::resetPetName(const Guid& pet, const std::string& newName, OnSuccess<Json> done) {
  if (pet.empty()) return;
  const auto patch = [=, this](const Json& answer) {
    // The fixed price is taken here, once the answer has come, and not when the request is sent.
    scoin -= kPetRenameCoins;
    // Looked up again because the pet may have left the bag while the request was under way.
    if (Pet* renamed = pets.find(pet)) renamed->name = newName;
    host_->bumpDataVersion();
    EVENT_DATA_UPDATE.emit();
    if (done) done(answer);
  };
  askSilently("newPetName", {{"name", newName}, {"guid", pet}}, OnError::kNotice, patch);
}

void Player::setPetSkills(const Guid& pet, const std::vector<int>& skillIds, Reply<> reply) {
  const Form form{{"guid", unlessEmpty(pet)},
                  {"skills", fmt::format("{}", fmt::join(skillIds, ";"))}};
  // The empty reader drops the content of the answer, so `reply` learns only whether it worked.
  // Skills 3 and 7 go out as `3;7`, in the caller's order.
  ask("setpetsk", form, reading([](const Json&) {}, reply));
}

void Player::skillUpGrade(bool ugad, int qzid, Reply<Json> reply) {
  ask("skillUpGrade", {{"ugad", oneIf(ugad)}, {"qzid", qzid}}, reply);
}

void Player::getExpList(int firstLevel, Reply<Json> reply) {
  ask("explist", {{"lv", firstLevel}}, reply);
}

void Player::getPetSpiltThings(bool doubled, const Guid& pet, Reply<Rewards> reply) {
  ask("petsplit", {{"guid", unlessEmpty(pet)}, {"double", oneIf(doubled)}},
      reading(readRewards, reply));
}

void Player::getRidePieces(Reply<Json> reply) { ask("ridepiece", {}, reply); }

void Player::serverForEatStone(const Guid& pet, int qzid, std::optional<int> nums,
                               Reply<Json> reply) {
  if (pet.empty()) return;
  askSilently("eatstone", {{"guid", pet}, {"qzid", qzid}, {"nums", nums}}, reply);
}

void Player::serverForPetExchangeRiding(int qzid, OnSuccess<Rewards> done) {
  askSilently("petexchangeriding", {{"qzid", qzid}}, OnError::kNotice, [done](const Json& answer) {
    if (done) done(readRewards(answer));
  });
}

}  // namespace vaxo
