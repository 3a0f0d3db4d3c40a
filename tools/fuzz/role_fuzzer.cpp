// Any JSON as a role record, from which a model is built and asked all that it can tell.

#include <cmath>

#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "app/model/role_hints.h"
#include "app/model/server_connect.h"
#include "app/pages/activities/benefit_rules.h"
#include "app/pages/activities/welfare_rows.h"
#include "engine/core/clock.h"
#include "fuzz/fuzzer.h"

namespace vaxo::fuzz {
namespace {

// Ignores whatever the model asks of its host, so a wish to fetch the role again has no effect
// during a run.
class DeafHost final : public PlayerHost {
  void showNotic(const std::string&) override {}
  void showArrNotic(const std::vector<NoticeLine>&) override {}
  void refetchRole() override {}
  void bumpDataVersion() override {}
};

// What a model needs around it. `run` keeps a single session for all inputs, while each input gets
// a new player.
struct Session {
  Clock clock{1'772'416'800};
  Resources resources;
  QZManager qz;
  ServerConnect server{{}, {}, ""};
  DeafHost host;
};

void requirePicture(const std::string& path) {
  require(Resources::current().resolve(path).has_value(), "the model names pictures that exist");
}

// Most answers here are thrown away: asking is the test, since an exception that leaves `run`
// counts as a finding.
void askAboutRole(const Player& player) {
  player.getRoleLook();
  requirePicture(player.getRoleIconImage());
  require(std::isfinite(player.getExpPercentage()), "the experience bar has a length");
  player.getExpInfo();
  player.getReinmarkLevel();
  player.getMaxMapId();
  player.getMapName();
  player.getCurMapName();
  player.getPetGotNumStr();
  for (const int pet : QZManager::current().getPetList()) player.chkPetGot(pet);
}

void askAboutPieces(const Player& player) {
  // Goes from 0 to one past `kEquipSlots`, so that numbers at and beyond the ends are asked for as
  // well.
  for (int slot = 0; slot <= kEquipSlots + 1; ++slot) player.wornIn(slot);
  player.getEquipmentsBagGUIDs();
  require(player.getEquipBagInfo().used >= 0, "a bag is never less than empty");
  calcAllEquipChange(player);
  for (const Equipment& piece : player.equips) {
    requirePicture(piece.getImage());
    // A score that is NaN compares false with everything and would break the strict ordering that
    // sorting relies on.
    require(std::isfinite(scoreOf(piece)), "pieces can be sorted by their score");
    piece.getSpecAttList();
    piece.getGodAttList();
    mayWear(player, piece);
    player.sortInEquipments(&Equipment::position, piece.position, piece.id);
  }
}

void askAboutPets(const Player& player) {
  player.getPetBagInfo();
  getPVP_PetInfo(player);
  for (const PetSlot slot :
       {PetSlot::kRiding, PetSlot::kFight1, PetSlot::kFight2, PetSlot::kArena1, PetSlot::kArena2}) {
    // An empty slot is passed over. For a filled one, only some slot has to be found for the pet's
    // id, not necessarily the same one, as a record may name one pet in two slots.
    if (const Pet* pet = player.petIn(slot))
      require(player.slotOf(pet->id).has_value(), "a pet in a slot has one");
  }
  for (const Pet& pet : player.pets) {
    requirePicture(pet.getImage());
    pet.getNPList();
    pet.getArmature();
    pet.getSkills(player.skills);
    player.slotOf(pet.id);
    player.chkPetGot(pet.QZID);
  }
}

// Takes the player as non-const, unlike the other questions, so it runs after those that ask about
// the record as it was read.
void askAboutItems(Player& player) {
  // The counts that the forge, the feeding and the wheel show.
  for (const std::int64_t count :
       {player.getFireSeed(), player.getLuckyCoin(), player.getMagatamaYue(),
        player.getMagatamaTao(), player.getMagatamaYan(), player.getMagatamaLan()}) {
    require(count >= 0, "a count is never below 0");
  }
  player.fireSeedCast(player.getFireSeed());
  for (const Property& item : player.props) {
    requirePicture(item.getImage());
    // The item's own count goes in as the amount, so that large counts from the record put the sum
    // to the test.
    player.addProertyNum(item.QZID, item.count);
    require(player.getProertyNumByQZID(item.QZID) >= 0, "a count is never below 0");
  }
  for (const UserResource& mark : player.others) player.chkQzExist(mark.QZID);
  for (const UserResource& mark : player.tasks) player.chkQzExistCount(mark.QZID);
}

/// The welfare and event rows, which the record's counters and windows decide.
void askAboutBenefits(const Player& player) {
  // Read once, so that all the rows are judged at the same moment.
  const std::int64_t now = Clock::current().now();
  benefitsTitle(player, now);
  vipLevelGiftStatus(player, now, QZManager::current().vipExp());
  for (const SpendingTier& tier : kConsumeItems) tierStatus(player, tier);
  levelTaskStatus(player, now);
  levelTaskText(player);
  require(bossGiftDiamonds(player.bossgift) >= 0, "a gift is never below nothing");
  bossGiftStatus(player.bossgift, true);
}

}  // namespace

void run(std::string_view input) {
  static Session session;
  const auto record = Json::parse(input);
  if (!record) return;

  // Built from any JSON that parses, without `requireRecord`, so the constructor has to cope with
  // wrong types and absent fields.
  const auto player = std::make_shared<Player>(*record, session.server, session.host);
  askAboutRole(*player);
  askAboutPieces(*player);
  askAboutPets(*player);
  askAboutItems(*player);
  askAboutBenefits(*player);

  // A second record inside the first stands for the answer that is merged into a model, and the
  // one after a fight, which is taken into it whole.
  const Json next = (*record)["merged"];
  // Merged in before `requireRecord` has looked at it, so this call may be given something that is
  // no record at all.
  player->refreshRoleData(next);
  askAboutRole(*player);
  if (!requireRecord(next)) return;
  player->takeRecord(next);
  // By now the player has been through the first record, the item calls and the merge. Being equal
  // to a model built afresh shows that `takeRecord` leaves none of that behind.
  require(*player == Player(next, session.server, session.host),
          "a record taken in place gives the model that it builds");
  // Asked again because the pieces and pets now come from the second record.
  askAboutPieces(*player);
  askAboutPets(*player);
}

}  // namespace vaxo::fuzz
