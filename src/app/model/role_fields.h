#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/model/target.h"

namespace vaxo {

inline constexpr int kEquipSlots = 8;

/// The scalar fields of a role record, under the server's names. One that the record lacks is 0 or
/// empty, or nothing where some page tells that from 0. Times are seconds since the epoch.
struct RoleFields {
  // Identity and progress.
  /// The role's id for chat, the channel and analytics.
  std::string urid;
  std::optional<int> roleImageId;
  std::int64_t create_date = 0;
  /// Rebirths done.
  int reincarnation = 0;
  std::int64_t exp = 0;
  std::int64_t nxtexp = 0;
  /// The handbook bits as they were sent. See `Player::chkPetGot`.
  std::string petRecord;

  // Attributes. Those from `dod` to `exexp` are percentages.
  double combateffectiveness = 0;
  double dod = 0;
  double hit = 0;
  double tou = 0;
  double cri = 0;
  double vam = 0;
  double rec = 0;
  double luk = 0;
  double exic = 0;
  double excp = 0;
  double exad = 0;
  double exdr = 0;
  double exexp = 0;
  /// The four growth attributes in total.
  double vit = 0;
  double sta = 0;
  double str = 0;
  double spd = 0;
  /// The talent points spent on each.
  int basevit = 0;
  int basesta = 0;
  int basestr = 0;
  int basespd = 0;
  /// Free talent points.
  int skillpoints = 0;
  /// Element points: earth, water, fire and wind.
  int npoe = 0;
  int npoo = 0;
  int npof = 0;
  int npow = 0;

  // Currencies and bag places.
  /// Diamonds.
  std::int64_t dcoin = 0;
  /// Stone coins.
  std::int64_t scoin = 0;
  std::int64_t smelt = 0;
  std::int64_t honor = 0;
  std::int64_t lukval = 0;
  /// The forge's god-equipment luck, out of 100.
  int gequipluk = 0;
  /// Free fast fights left today.
  int fastfight = 0;
  int bagslots = 0;
  int petslots = 0;

  // The pets in the five slots.
  Guid onridepet;
  Guid onfightpet1;
  Guid onfightpet2;
  Guid onpvpfightpet1;
  Guid onpvpfightpet2;

  /// "position1" to "position8": the worn pieces. `Player::wornIn` takes slot numbers.
  std::array<Guid, kEquipSlots> position;

  // The map, hunting, the arena and the challenge.
  int map = 0;
  double winrate = 0;
  std::int64_t lasthunt = 0;
  std::int64_t huntinterval = 0;
  /// Below 1 once every map's boss is beaten.
  std::optional<int> bossgift;
  std::int64_t rank = 0;
  /// The start of the arena protection, in milliseconds.
  std::int64_t guardtime = 0;
  std::optional<int> dayfloor;
  std::optional<int> weekfloor;
  std::optional<int> vengift;

  // Rebirth. A stage's mark is 1 or more once its boss is beaten.
  int reinmark = 0;
  int reinmark1 = 0;
  int reinmark2 = 0;
  int reinmark3 = 0;
  int reinmark4 = 0;
  /// When rebirth tokens were last bought.
  std::int64_t buygouy = 0;

  // VIP and top-ups.
  int vip = 0;
  std::int64_t recharge = 0;
  int firstcharge = 0;
  int firstgift = 0;
  /// Until this time `vip` is at least 4.
  std::int64_t firstcard = 0;
  std::int64_t cardexpire = 0;
  int cardreward = 0;
  int vipreward = 0;
  int vipgift = 0;
  int viplucky = 0;
  int chargeexp = 0;
  int double_ = 0;

  // Daily gifts, tasks and allowances.
  int daygift = 0;
  int weekgift = 0;
  int timegift = 0;
  int lukrou = 0;
  int signtime = 0;
  int cansign = 0;
  int richsign = 0;
  int day7count = 0;
  int day7reward = 0;
  int nrlvtask = 0;
  /// The two task chains: tasks done, whether one runs, whether its reward waits.
  int dt1t = 0;
  int dt1s = 0;
  int dt1c = 0;
  int dt2t = 0;
  int dt2s = 0;
  int dt2c = 0;
  /// Paid uses left of fast fight, forge refresh, protection, shop refresh, bag and pet places.
  int dffmark = 0;
  int drfmark = 0;
  int dgtmark = 0;
  int drsmark = 0;
  int dbbmark = 0;
  int dbpmark = 0;
  /// Resets done so far.
  int attrreset = 0;
  int npreset = 0;
  /// Above 0 while a world-horn message is free.
  int laba = 0;
  /// The rating reward: earned, and taken.
  int fsmark = 0;
  int fsused = 0;

  // Events.
  std::int64_t startlucky = 0;
  std::int64_t endlucky = 0;
  /// When the four new-server events end.
  std::int64_t startreward = 0;
  std::int64_t rechargereward = 0;
  std::int64_t pvpreward = 0;
  std::int64_t towereward = 0;
  std::optional<std::int64_t> revelshop;
  int day15start = 0;
  int startrecharge1 = 0;
  int startrecharge2 = 0;
  int startpvpf = 0;
  int startowerf = 0;
  int battleexp = 0;
  std::int64_t dcoincast = 0;
  std::optional<int> drawTimes;
  int testState = 0;
  /// The event tokens.
  std::optional<std::string> activity;
  /// Template ids, separated by ";".
  std::string expiredItem;
  /// "startpvp1" to "startpvp5" and their like: above 0 while the tier can be claimed.
  std::array<int, 5> startpvp{};
  std::array<int, 5> startower{};

  // The time of each mailbox tab's newest mail.
  std::int64_t socialmsg = 0;
  std::int64_t pvpmsg = 0;
  std::int64_t noticmsg = 0;
  std::int64_t familymsg = 0;

  // Sent with the role, and shown nowhere.
  std::string sid;
  std::string logininfo;
  std::string nid;
  std::string userid;
  std::string fid;
  double combattime = 0;
  double glamour = 0;
  double mp = 0;
  double dru = 0;
  std::int64_t newmsg = 0;
  std::int64_t fivestart = 0;
  std::int64_t charge6dm = 0;
  std::int64_t charge25dm = 0;
  std::int64_t charge100dm = 0;
  std::int64_t charge300dm = 0;
  std::int64_t charge600dm = 0;
  std::int64_t gameover = 0;

  bool operator==(const RoleFields&) const = default;
};

RoleFields readRoleFields(const Json& record);

}  // namespace vaxo
