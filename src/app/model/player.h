#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/bag.h"
#include "app/model/equipment.h"
#include "app/model/form.h"
#include "app/model/pet.h"
#include "app/model/player_host.h"
#include "app/model/player_requests.h"
#include "app/model/role_fields.h"
#include "engine/core/result.h"
#include "engine/core/signal.h"

namespace vaxo {

class ServerConnect;

inline constexpr int kFullLevel = 140;

enum class PetSlot { kRiding, kFight1, kFight2, kArena1, kArena2 };

struct BagInfo {
  int used = 0;
  int slots = 0;
};

/// What the role's figure is built from.
struct RoleLook {
  int roleImageId = 0;
  /// The template of the pet that it rides.
  std::optional<int> mount;
};

/// The client's copy of the role: its fields, its bags, and one request method for each action.
///
/// The session takes every fetched record into it, and replaces it while a request is under way,
/// so keep GUIDs and never pointers into it. It must live in a `shared_ptr`: a request keeps its
/// model alive, patches that one, and calls back even when it has been replaced meanwhile.
///
/// One request is under way at a time. A second is refused with `kBusyText`, or, where it is marked
/// silent, without any callback. Methods that take a `Callback` or an `OnSuccess` are all silent. A
/// silent method also does nothing when an id that it needs is empty. Every callback may be empty.
/// After an error nothing has changed.
class Player : public Target, public RoleFields, public std::enable_shared_from_this<Player> {
 public:
  Player(const Json& record, ServerConnect& server, PlayerHost& host);

  /// Every pet and every piece, those in slots included.
  Bag<Pet> pets;
  Bag<Equipment> equips;
  /// Consumables and currencies.
  Bag<Property> props;
  /// Marks: open maps, claimed rewards, riding permits.
  Bag<UserResource> others;
  /// One-time marks, which are set while their count is above 0.
  Bag<UserResource> tasks;
  SkillBag skills;
  /// Places bought for the third bag. No record carries them.
  int otherslots = 0;

  /// Raised when a merge or a request has changed what pages show.
  Signal<> EVENT_DATA_UPDATE;

  // Queries.

  /// Replaces every scalar field. A record without fields changes nothing.
  void reloadData(const Json& record);
  /// Takes a whole role record in place, so that the model equals one built from it, while the
  /// things that have not changed keep their memory. A record without fields changes nothing.
  void takeRecord(const Json& record);
  /// Whether both hold what one record gives: the fields, the bags in order and the places bought.
  bool operator==(const Player& other) const;
  /// The same, with notices of the changed attributes and the event. Ask for the record with
  /// `ServerConnect::requestRoleRecord`.
  void refreshRoleData(const Json& record);

  std::string getImage() const override { return {}; }
  RoleLook getRoleLook() const;
  /// The portrait of a look, by default of the role's own.
  std::string getRoleIconImage(std::optional<int> look = {}) const;
  int getCurLevel() const { return level; }
  /// A fraction, where 1 is a full bar.
  double getExpPercentage() const;
  std::string getExpInfo() const;
  /// The rebirth count while that stage's boss is unbeaten; otherwise 5.
  int getReinmarkLevel() const;

  /// The piece in slot 1 to 8; null for an empty slot or any other number.
  const Equipment* wornIn(int slot) const;
  bool isWorn(const Guid& piece) const;
  /// The pieces, worn or not, with that value, as in `(&Equipment::position, 2)`.
  std::vector<const Equipment*> sortInEquipments(int Equipment::*field, int value,
                                                 const Guid& except = {}) const;
  /// The pieces that are not worn.
  std::vector<Guid> getEquipmentsBagGUIDs() const;
  BagInfo getEquipBagInfo() const;

  /// Null for an empty slot.
  const Pet* petIn(PetSlot slot) const;
  /// The first slot that holds the pet.
  std::optional<PetSlot> slotOf(const Guid& pet) const;
  BagInfo getPetBagInfo() const { return {pets.size(), petslots}; }
  /// Whether the handbook records this pet template.
  bool chkPetGot(int qzid) const;
  std::string getPetGotNumStr() const;

  std::int64_t getFireSeed() const;
  std::int64_t getLuckyCoin() const;
  std::int64_t getMagatamaYue() const;
  std::int64_t getMagatamaTao() const;
  std::int64_t getMagatamaYan() const;
  std::int64_t getMagatamaLan() const;
  void fireSeedCast(std::int64_t spent);
  /// The sum over all entries of the template, never below 0.
  std::int64_t getProertyNumByQZID(int qzid) const;
  /// Adds to the template's first entry. False when the role has none.
  bool addProertyNum(int qzid, std::int64_t amount);
  /// Whether `others` holds the mark.
  bool chkQzExist(int qzid) const;
  /// Whether the mark is set in `tasks`.
  bool chkQzExistCount(int qzid) const;

  /// The last of the maps that are open without a gap; 1000 when none is.
  int getMaxMapId() const;
  /// The map's name when it was first asked for, whatever has changed since.
  const std::string& getMapName() const;
  std::string getCurMapName() const;

  /// Whether a request is under way, so that another would be refused.
  bool busy() const { return isCon_; }

  // Equipment.

  /// Puts the piece on or, without one, empties the slot. Silent.
  void changeEquipment(const Guid& piece, int slot = 0);
  /// Leaves the bag as it is: the caller re-fetches the role.
  void sellByq(int quality, Callback done);
  /// Leaves the thing's own `lock` to the caller.
  void lockAnything(const Guid& guid, bool lock, Callback done);
  /// Silent. It shows an error itself, and passes it on too.
  void sellGures(const Guid& guid, ItemType type, Reply<> reply);
  void smeltByGuids(std::vector<Guid> guids, bool god, Reply<SmeltResult> reply);
  void getCurFEquip(Reply<Equipment> reply);
  void forgeCurEquip(Reply<> reply);
  void refreshForgeEquipment(bool high, Reply<ForgeRefresh> reply);
  void getEquipStr(const Guid& piece, const Guid& luckPet, bool god, bool preview,
                   Protection protection, Reply<Json> reply);
  void getEquipInherit(const Guid& from, const Guid& to, bool god, bool preview, Reply<Json> reply);
  /// An answer that is a text says why it failed.
  void upEquipSuit(const Guid& piece, const std::string& uptype, Reply<Json> reply);

  // Items.

  void callExcByName(const ExchangeId& exchange, Reply<Rewards> reply,
                     Gains gains = Gains::kListed);
  /// Silent.
  void serverForSellExpiredProps(int qzid, Reply<Rewards> reply);
  void buyBag(BagKind kind, Reply<Json> reply);

  // Pets.

  /// Leaves the bag as it is: the caller re-fetches the role.
  void oneKeySellPet(Callback done);
  /// `meats` holds counts by template id. With nothing to eat it succeeds at once.
  void petEatMeats(const Guid& pet, const std::map<int, int>& meats, Reply<> reply);
  void getPetFuseThings(const Guid& main, const Guid& assist1, const Guid& assist2,
                        OnSuccess<Pet> done);
  void serverForMMLvUp(const Guid& pet, OnSuccess<Pet> done);
  void serverForPetRein(const Guid& mmguid, const Guid& petguid, OnSuccess<Pet> done);
  void resetPetName(const Guid& pet, const std::string& newName, OnSuccess<Json> done);
  void setPetSkills(const Guid& pet, const std::vector<int>& skillIds, Reply<> reply);
  void skillUpGrade(bool ugad, int qzid, Reply<Json> reply);
  void getExpList(int firstLevel, Reply<Json> reply);
  void getPetSpiltThings(bool doubled, const Guid& pet, Reply<Rewards> reply);
  void getRidePieces(Reply<Json> reply);
  /// Silent. Without `nums` the pet eats its fill.
  void serverForEatStone(const Guid& pet, int qzid, std::optional<int> nums, Reply<Json> reply);
  void serverForPetExchangeRiding(int qzid, OnSuccess<Rewards> done);

  // The role and its map.

  void resetRoleName(const std::string& newName, Reply<Json> reply);
  void resetAttributes(Reply<Json> reply);
  void resetNp(std::string_view element, Reply<Json> reply);
  void goRein(Reply<Json> reply);
  void buyMagas(Reply<Json> reply);
  /// Answers with the new `map`.
  void changeMapNetwork(std::optional<int> mapId, Reply<int> reply);
  /// After a success has been told, the role is fetched again.
  void doHunt(bool diamond, Reply<HuntResult> reply);

  // The arena, the hundred-opponent challenge and the leaderboards.

  void getPvPTargets(bool refresh, Reply<Json> reply);
  void chkTarget(const Guid& rival, Reply<Json> reply);
  void buyGuardTime(Reply<Json> reply);
  /// Fills arena slot 1 or 2 or, without a pet, rests it.
  void pvpPetChange(int slot, const Guid& pet, Reply<Json> reply);
  void cleanPetWeak(Reply<Json> reply);
  void getVenueCache(Reply<Json> reply);
  void aboutGiftInfo100P(bool get, Reply<Json> reply);
  void sweepVip100P(Reply<Rewards> reply);
  void venRebore100P(Reply<Json> reply);
  void getLadderByType(const std::string& kind, Reply<Json> reply);

  // Shops.

  void getShopList(Reply<ShopList> reply);
  /// Answers with the new goods.
  void refreshShopList(Reply<Json> reply);
  void buyGoods(const std::string& goodsId, Reply<Rewards> reply);
  void getShopTypeList(const std::string& kind, OnSuccess<Json> done);
  /// The offers or, with `get`, the rewards of buying today's `count` times.
  void getRevel(bool get, std::optional<int> count, Reply<Json> reply);

  // Gifts, calendars and activities. With `get` a request is a claim, whose answer goes to
  // `readRewards`; without it the answer is the calendar.

  void getVipReward(Reply<Rewards> reply);
  void getBossGift(Reply<Rewards> reply);
  void getVipGift(Reply<Rewards> reply);
  void getTimeGift(bool list, bool doubled, Reply<Json> reply);
  void signinDaily(bool get, Reply<Json> reply);
  void remainDaily(bool get, Reply<Json> reply);
  void getLevelTask(bool get, Reply<Json> reply);
  void getRechargeTime(Reply<Rewards> reply);
  void getFiveStart(bool get, Reply<Json> reply);
  void getSerstart(bool get, Reply<Json> reply);
  void getSercharge(bool get, Reply<Json> reply);
  void getSerPVP(bool get, Reply<Json> reply);
  void getSerTower(bool get, Reply<Json> reply);
  void getGiftTask(Reply<Json> reply);
  /// Does nothing for a chain other than 1 or 2.
  void getGiftReward(int chain, Reply<Rewards> reply);
  /// A draw or, with `cache`, the wheel's configuration.
  void getLuckyGift(std::optional<int> times, bool cache, Reply<Json> reply);
  void getChristmasInfo(Reply<Json> reply);
  void getPlayerCost(Reply<Json> reply);

  // The defend war. All are silent.

  void serverForDefendMyInfo(Reply<Json> reply);
  void serverForDefendRank(Reply<Json> reply);
  void serverForDefendDailyReward(Reply<Json> reply);
  void serverForDefendFinishReward(Reply<Rewards> reply);

  // Families. All are silent but `familyChangeLeader`.

  void serverForFamilyInfo(Reply<Json> reply);
  void serverForFamilyList(Reply<Json> reply);
  void serverForFamilyCreat(const std::string& familyName, const std::string& pin,
                            const std::string& fairy, Reply<Json> reply);
  void serverForFamilyQuit(Reply<Json> reply);
  void serverForFamilyMembers(Reply<Json> reply);
  void serverForFamilyJoin(const std::string& familyId, Reply<Json> reply);
  void serverForFamilyAnno(const std::string& anno, Reply<Json> reply);
  /// Expels the member.
  void serverForFamilyT(const Guid& rid, Reply<Json> reply);
  void serverForFamilyRight(const Guid& rid, const std::string& right, Reply<Json> reply);
  void serverForFamilyFairy(const std::string& fairy, Reply<Json> reply);
  void serverForFamilyWareHouse(Reply<Json> reply);
  void serverForFamilyDismiss(const std::string& pin, Reply<Json> reply);
  void serverForFamilyWareHouseBuy(const FormValue& tag, Reply<Json> reply);
  void serverForFamilyWareHouseGet(const FormValue& tag, Reply<Json> reply);
  void serverForFamilyCvalEdit(const std::string& cval, Reply<Json> reply);
  void serverForFamilyMemberDeal(const std::string& mailId, MemberDeal deal, Reply<Json> reply);
  void serverForFamilyMemberDonate(Reply<Json> reply);
  void serverForDonateRefresh(Reply<Json> reply);
  void serverForFamilySkillUp(int skill, Reply<Json> reply);
  void serverForFamilySkillList(const std::string& kind, Reply<Json> reply);
  void serverForFamilyRankList(const FormValue& kind, Reply<Json> reply);
  void serverForFamilyManor(Reply<Json> reply);
  void serverForManorGift(int mapId, OnSuccess<Rewards> done);
  void serverForFamilyManorChallenge(const std::string& familyId, Reply<Json> reply);
  void serverForFamilyManorReport(const std::string& familyId, Reply<Json> reply);
  void serverForFamilyBattle(Reply<Json> reply);
  void serverForFamilyChangePosInfo(const std::string& kind, const FormValue& pos,
                                    Reply<Json> reply);
  /// Without a pet it clears the slot `index`.
  void serverForFamilyFightPet(const std::string& kind, const Guid& pet, int index,
                               const FormValue& pos, Reply<Json> reply);
  void serverForFamilyFightReport(const std::string& fightId, Reply<Json> reply);
  /// Without a pet it rests the guard.
  void serverForFamilyGuardPet(const Guid& pet, Reply<Json> reply);
  void familyChangeLeader(const std::string& pin, const Guid& rid, Reply<Json> reply);

  // Mail, friends and the world broadcast. All are silent, but a `Reply` is told of a missing id.

  /// `ended` runs after `done` or after the error, so that a caller can tell that no answer comes.
  void getMailInfoByTag(int tab, int page, OnSuccess<Json> done, Callback ended = {});
  void DeleteMailInfo(const std::string& mailId, Callback done);
  void getMyFirends(Reply<Json> reply);
  void searchFriend(const std::string& roleName, Reply<Json> reply);
  void getOnlineRoles(std::optional<int> page, Reply<Json> reply);
  void sendFriendReq(const Guid& role, Reply<Json> reply);
  void readFriendReq(const std::string& mailId, bool accept, Reply<Json> reply);
  void removeFirend(const Guid& role, Reply<Json> reply);
  void shout(const std::optional<std::string>& text, Reply<Json> reply);

 private:
  enum class OnError { kNotice, kLog };
  using Handler = std::function<void(const Json&)>;

  // The road of every request. Their callbacks may capture `this`.

  /// Tells the busy text while another request is under way.
  void ask(std::string_view key, Form form, Reply<Json> reply);
  /// Does nothing while another request is under way.
  void askSilently(std::string_view key, Form form, Reply<Json> reply);
  /// The same, where the error goes no further.
  void askSilently(std::string_view key, Form form, OnError onError, Handler onAnswer);

  void announceSale(const Json& coins, const Json& fireSeeds) const;
  /// Files the pet that an answer describes under `guid`, in exchange for those that were used up.
  void takePet(const Guid& guid, const Json& answer, const std::vector<Guid>& usedUp,
               const OnSuccess<Pet>& done);
  void fillBags(const Json& record);
  std::int64_t firstCount(int qzid) const;
  const std::vector<std::string>& handbook() const;

  ServerConnect& server_;
  Weak<PlayerHost> host_;
  bool isCon_ = false;
  /// The scalar fields that a merge watches, as far as the last record had them.
  std::vector<std::string_view> knownAttributes_;
  mutable std::optional<std::vector<std::string>> handbook_;
  mutable std::optional<int> gotPetNum_;
  mutable std::optional<std::string> mapname_;
};

}  // namespace vaxo
