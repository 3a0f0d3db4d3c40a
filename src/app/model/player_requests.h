#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/model/equipment.h"
#include "app/model/reward_entry.h"

// The arguments and answers of the request methods of `Player`.
namespace vaxo {

/// What a request is refused with while another is under way, unless it is refused silently.
inline const std::string kBusyText = "正在连接网络请稍候...";

/// Called only on success. The request method shows or logs an error itself.
template <class T>
using OnSuccess = std::function<void(const T&)>;

enum class BagKind { kEquipment = 1, kPets = 2, kOthers = 3 };

/// What guards a piece against a failed strengthening.
enum class Protection { kNone = 0, kSave = 1, kGold = 2 };

enum class MemberDeal { kReject = 1, kAccept = 2 };

/// What an exchange's caller makes of the answer.
enum class Gains {
  /// It announces the gains: an answer that lists none fails, as one lost on its way would.
  kListed,
  /// It reads nothing of them, or tells none when there are none: any answer without an error is
  /// a success, with the gains that it lists.
  kOptional,
};

struct SmeltResult {
  /// What normal smelting gave. They are in the bag already.
  std::vector<Equipment> pieces;
  /// What god smelting gave.
  Rewards gainRes;
  std::int64_t smeltVal = 0;
  std::int64_t coals = 0;
  Rewards out;
};

struct ForgeRefresh {
  Equipment offer;
  /// The god-equipment luck gained.
  int LUKR = 0;
};

/// What a hunt caught. An equipment entry's record may hold "QUALITY".
struct HuntResult {
  Rewards pet;
  Rewards equip;
  Rewards treas;
};

/// The shop's offer. A server that sends only the goods leaves the rest absent.
struct ShopList {
  Json goods;
  Json next;
  Json tips;
  Json type;
};

}  // namespace vaxo
