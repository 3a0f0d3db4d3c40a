// What a `Player` can tell without asking the server.

#include <algorithm>

#include <fmt/format.h>

#include "app/config/item_ids.h"
#include "app/config/text_helpers.h"
#include "app/model/player.h"
#include "app/model/qz_manager.h"
#include "app/model/record_fields.h"

namespace vaxo {
namespace {

constexpr int kFirstMap = 1001;
constexpr int kLastMap = 1021;
constexpr int kFirstHandbookPet = 20001;
// Each handbook part is padded to this width, so a pet's offset from the first pet id splits into
// part = offset / 30 and digit = offset % 30.
constexpr std::size_t kHandbookPartBits = 30;

/// In the order of `PetSlot`.
constexpr std::array kPetSlots{&RoleFields::onridepet, &RoleFields::onfightpet1,
                               &RoleFields::onfightpet2, &RoleFields::onpvpfightpet1,
                               &RoleFields::onpvpfightpet2};

}  // namespace

RoleLook Player::getRoleLook() const {
  // A null here becomes an absent second field, so a role without a mount needs no special id.
  const Pet* mount = petIn(PetSlot::kRiding);
  return {roleImageId.value_or(kDefaultRoleLook),
          mount ? std::optional(mount->QZID) : std::nullopt};
}

std::string Player::getRoleIconImage(std::optional<int> look) const {
  return QZManager::current().roleIcon(look ? look : roleImageId);
}

// Gives a fraction, not a number out of 100: 50 of 200 is 0.25. A next level that costs nothing
// counts as full, which also avoids dividing by zero.
double Player::getExpPercentage() const {
  return nxtexp < 1 ? 1 : static_cast<double>(exp) / static_cast<double>(nxtexp);
}

std::string Player::getExpInfo() const {
  if (level >= kFullLevel) return "你已满级,马上开启转生之路";
  // Testing `nxtexp` first keeps zero out of the division, and reaching the goal caps the text at
  // 100. The division rounds down, so 199 of 200 shows 99.
  const std::int64_t percent = nxtexp < 1 || exp >= nxtexp ? 100 : exp * 100 / nxtexp;
  return fmt::format("当前经验: {}/{}  ({}%)", exp, nxtexp, percent);
}

int Player::getReinmarkLevel() const {
  const std::array marks{reinmark, reinmark1, reinmark2, reinmark3, reinmark4};
  const int stages = static_cast<int>(marks.size());
  // The range is checked before the marks are indexed. With `reincarnation` 2, a `reinmark2` of 0
  // gives 2, while a mark of 1 or more, or a count outside 0 to 4, gives 5.
  const bool open = reincarnation >= 0 && reincarnation < stages && marks[reincarnation] < 1;
  return open ? reincarnation : stages;
}

const Equipment* Player::wornIn(int slot) const {
  // Slots are numbered from 1, so slot 1 reads `position[0]` and slot 8 reads `position[7]`.
  return slot >= 1 && slot <= kEquipSlots ? equips.find(position[slot - 1]) : nullptr;
}

bool Player::isWorn(const Guid& piece) const {
  // An empty id in `position` stands for a free slot, so without the first test an empty id would
  // count as worn.
  return !piece.empty() && isInTable(position, piece);
}

std::vector<const Equipment*> Player::sortInEquipments(int Equipment::*field, int value,
                                                       const Guid& except) const {
  // The results point into `equips`, so they should be used before that list changes.
  std::vector<const Equipment*> found;
  for (const Equipment& piece : equips) {
    if (piece.*field == value && piece.id != except) found.push_back(&piece);
  }
  return found;
}

std::vector<Guid> Player::getEquipmentsBagGUIDs() const {
  std::vector<Guid> guids;
  for (const Equipment& piece : equips) {
    if (!isWorn(piece.id)) guids.push_back(piece.id);
  }
  return guids;
}

BagInfo Player::getEquipBagInfo() const {
  // Worn pieces are listed in `equips` too and take no bag place. With 20 pieces and 3 free slots,
  // 5 are worn and 15 fill the bag; the floor of 0 covers slots that name pieces `equips` lacks.
  const int worn = kEquipSlots - static_cast<int>(std::ranges::count(position, Guid()));
  return {std::max(0, equips.size() - worn), bagslots};
}

const Pet* Player::petIn(PetSlot slot) const {
  // `at` throws for a value beyond the table, whose order must stay that of `PetSlot`.
  return pets.find(this->*kPetSlots.at(static_cast<std::size_t>(slot)));
}

std::optional<PetSlot> Player::slotOf(const Guid& pet) const {
  // An empty id would otherwise match the first free slot. A pet that stands in several slots is
  // reported in the earliest of them.
  if (pet.empty()) return std::nullopt;
  for (std::size_t slot = 0; slot < kPetSlots.size(); ++slot) {
    if (this->*kPetSlots[slot] == pet) return static_cast<PetSlot>(slot);
  }
  return std::nullopt;
}

// Decodes `petRecord` on the first call and keeps the result in `handbook_`, so a later change of
// the record shows only after that cache is reset.
const std::vector<std::string>& Player::handbook() const {
  if (!handbook_) {
    handbook_.emplace();
    for (const std::string& part : split(petRecord, ";")) {
      // Zeros on the left bring a short part up to 30 digits, which keeps the digit index in
      // `chkPetGot` within the text.
      handbook_->push_back(fmt::format("{:0>{}}", hex2byte(part), kHandbookPartBits));
    }
  }
  return *handbook_;
}

bool Player::chkPetGot(int qzid) const {
  if (qzid < kFirstHandbookPet) return false;
  // Pet 20032 has offset 31, so its mark is digit 1 of part 1. A pet past the end of the record
  // counts as not caught.
  const std::size_t index = qzid - kFirstHandbookPet;
  const std::size_t part = index / kHandbookPartBits;
  return part < handbook().size() && handbook()[part][index % kHandbookPartBits] == '1';
}

std::string Player::getPetGotNumStr() const {
  if (!gotPetNum_) {
    gotPetNum_ = 0;
    for (const std::string& part : handbook()) *gotPetNum_ += std::ranges::count(part, '1');
  }
  return fmt::format("图鉴:{}/90", *gotPetNum_);
}

// Reads only the first entry with this id, whereas `getProertyNumByQZID` adds up all of them. A
// missing entry or a negative count gives 0.
std::int64_t Player::firstCount(int qzid) const {
  const Property* entry = props.firstOf(qzid);
  return entry ? std::max<std::int64_t>(entry->count, 0) : 0;
}

std::int64_t Player::getFireSeed() const { return firstCount(item::kFireSeed); }
std::int64_t Player::getLuckyCoin() const { return firstCount(item::kLuckyCoin); }
std::int64_t Player::getMagatamaYue() const { return firstCount(item::kMagatamaYue); }
std::int64_t Player::getMagatamaTao() const { return firstCount(item::kMagatamaTao); }
std::int64_t Player::getMagatamaYan() const { return firstCount(item::kMagatamaYan); }
std::int64_t Player::getMagatamaLan() const { return firstCount(item::kMagatamaLan); }

void Player::fireSeedCast(std::int64_t spent) {
  // Without this guard a negative amount would add seeds.
  if (spent < 1) return;
  for (Property& entry : props) {
    if (entry.QZID == item::kFireSeed) addAmount(entry.count, -spent);
  }
}

std::int64_t Player::getProertyNumByQZID(int qzid) const {
  std::int64_t sum = 0;
  for (const Property& entry : props) {
    if (entry.QZID == qzid) addAmount(sum, entry.count);
  }
  // The floor is applied to the total, so a negative entry still lowers the sum of the others.
  return std::max<std::int64_t>(sum, 0);
}

bool Player::addProertyNum(int qzid, std::int64_t amount) {
  Property* entry = props.firstOf(qzid);
  // Only an existing entry is changed; false tells the caller that there was none to add to.
  if (entry) addAmount(entry->count, amount);
  return entry != nullptr;
}

bool Player::chkQzExist(int qzid) const { return others.firstOf(qzid) != nullptr; }

// Unlike `chkQzExist`, which is content with an entry in `others`, this wants a positive count in
// `tasks`.
bool Player::chkQzExistCount(int qzid) const {
  const UserResource* mark = tasks.firstOf(qzid);
  return mark && mark->count > 0;
}

int Player::getMaxMapId() const {
  for (int mapId = kFirstMap; mapId <= kLastMap; ++mapId) {
    const MapRow* row = QZManager::current().getMapConfig(mapId);
    // The walk stops at the first map that has no row or whose unlock item is missing, even if
    // later ones are open. If 1004 is the first locked map the answer is 1003; if 1001 is locked
    // it is 1000.
    if (!row || !chkQzExist(row->UNLOCKMAP)) return mapId - 1;
  }
  return kLastMap;
}

const std::string& Player::getMapName() const {
  // The name is looked up once and kept, while `getCurMapName` follows `map` on each call.
  if (!mapname_) mapname_ = getCurMapName();
  return *mapname_;
}

std::string Player::getCurMapName() const {
  const MapRow* row = QZManager::current().getMapConfig(map);
  return row ? row->MAPNAME : "";
}

}  // namespace vaxo
