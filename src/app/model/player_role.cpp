// The requests of `Player` about the role, its map, the arena and the challenge.

#include "app/config/item_ids.h"
#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/record_fields.h"

namespace vaxo {
namespace {

/// What is shown for a new map until the role is fetched again.
constexpr double kAssumedWinrate = 80;
// Taken from the local `scoin` when a refreshing arena search is answered.
constexpr int kArenaSearchCoins = 2000;
constexpr std::int64_t kNotWeak = -1;

HuntResult readHuntResult(const Json& answer) {
  return {readRewards(answer["pet"]), readRewards(answer["equip"]), readRewards(answer["treas"])};
}

}  // namespace

void Player::resetRoleName(const std::string& newName, Reply<Json> reply) {
  // The new name is captured by value because the answer can arrive after the caller's string is
  // gone. The role keeps its old name until then.
  const auto patch = [this, newName](const Json& answer) {
    name = newName;
    EVENT_DATA_UPDATE.emit();
    return answer;
  };
  ask("newName", {{"name", newName}}, reading(patch, reply));
}

void Player::resetAttributes(Reply<Json> reply) { ask("attrreset", {}, reply); }

void Player::resetNp(std::string_view element, Reply<Json> reply) {
  ask("npreset", {{"np", element}}, reply);
}

void Player::goRein(Reply<Json> reply) { ask("rein", {}, reply); }

void Player::buyMagas(Reply<Json> reply) {
  const auto patch = [this](const Json& answer) {
    for (const RewardEntry& got : readRewards(answer["got"])) {
      // Gains are added to entries already in `props`; an item without an entry is left out here.
      for (Property& entry : props) {
        if (entry.QZID == got.QZID) addAmount(entry.count, got.COUNT);
      }
    }
    for (const RewardEntry& cast : readRewards(answer["cast"])) {
      // Only a cost in diamonds is booked locally, as a subtraction from `dcoin`.
      if (cast.QZID == item::kDiamond) addAmount(dcoin, -cast.COUNT);
    }
    // An answer without a usable time keeps the previous one.
    buygouy = answer["time"].integer().value_or(buygouy);
    return answer;
  };
  ask("buymag", {}, reading(patch, reply));
}

void Player::changeMapNetwork(std::optional<int> mapId, Reply<int> reply) {
  // The wrapping comes first so that the refusal for a missing map goes through it as well.
  reply = orLogged(std::move(reply));
  if (!mapId) return reply(failure("缺少地图信息"));

  const auto patch = [this, asked = *mapId](const Json& answer) -> Result<int> {
    // The server always names where the role now is; an answer with nothing in it moved nothing.
    if (const auto record = requireRecord(answer); !record) return failure(record.error());
    // The answer is not read for a win rate, so the old map's figure is replaced by the assumed
    // one.
    winrate = kAssumedWinrate;
    // If the answer names no map, the one asked for is taken as the new place.
    map = answer["map"].toInt().value_or(asked);
    lasthunt = amountOf(answer["lasthunt"]);
    huntinterval = amountOf(answer["interval"]);
    // Emitted after the map, win rate and hunt times are all set, so listeners don't see a mix of
    // old and new values.
    EVENT_DATA_UPDATE.emit();
    return map;
  };
  ask("changemap", {{"mapId", mapId}}, reading(patch, reply));
}

// Changes no field of the role itself: after a successful hunt the role is fetched again, which
// brings in what the hunt altered.
void Player::doHunt(bool diamond, Reply<HuntResult> reply) {
  ask("hunt", {{"cast", oneIf(diamond)}}, [this, reply](const Result<Json>& answer) {
    // Even a hunt that caught nothing is answered with its three lists.
    const auto caught = answer.and_then(requireRecord).map(readHuntResult);
    // The caller hears of the catch, or of the failure, before any refetch starts. A failed hunt
    // fetches nothing, and neither does a player without a host.
    tell(reply, caught);
    if (caught && host_) host_->refetchRole();
  });
}

void Player::getPvPTargets(bool refresh, Reply<Json> reply) {
  const auto patch = [this, refresh](const Json& answer) {
    // The price is booked once the answer is in, and only for a refresh; a plain search leaves
    // `scoin` alone.
    if (refresh) scoin -= kArenaSearchCoins;
    return answer;
  };
  ask("pvpsearch", {{"refresh", oneIf(refresh)}}, reading(patch, reply));
}

void Player::chkTarget(const Guid& rival, Reply<Json> reply) {
  ask("pkchk", {{"target", unlessEmpty(rival)}}, reply);
}

void Player::buyGuardTime(Reply<Json> reply) {
  const auto patch = [this](const Json& answer) {
    // The answer is itself the number rather than a record holding it. Anything else leaves the
    // old time in place.
    guardtime = answer.integer().value_or(guardtime);
    return answer;
  };
  ask("buygurad", {}, reading(patch, reply));
}

void Player::pvpPetChange(int slot, const Guid& pet, Reply<Json> reply) {
  // Refusing other numbers here lets the patch below treat every slot but 1 as slot 2.
  if (slot != 1 && slot != 2) return tell(reply, failure("位置错误"));

  // The slot is written only after the server has answered, and an empty `pet` clears it.
  const auto patch = [this, slot, pet](const Json& answer) {
    (slot == 1 ? onpvpfightpet1 : onpvpfightpet2) = pet;
    EVENT_DATA_UPDATE.emit();
    return answer;
  };
  ask("pkcpp", {{"pos", slot}, {"guid", unlessEmpty(pet)}}, reading(patch, reply));
}

void Player::cleanPetWeak(Reply<Json> reply) {
  const auto patch = [this](const Json& answer) {
    addAmount(dcoin, -amountOf(answer["cast"]));
    for (const Json& guid : answer["pets"].items()) {
      // The server lists the cured pets by id, and an id that `pets` doesn't hold is skipped.
      if (Pet* pet = pets.find(guid.text().value_or(""))) pet->weak = kNotWeak;
    }
    EVENT_DATA_UPDATE.emit();
    return answer;
  };
  ask("pkclean", {}, reading(patch, reply));
}

void Player::getVenueCache(Reply<Json> reply) { ask("vencache", {}, reply); }

void Player::aboutGiftInfo100P(bool get, Reply<Json> reply) {
  ask("giftinfo100P", {{"get", oneIf(get)}}, reply);
}

void Player::sweepVip100P(Reply<Rewards> reply) {
  // `readRewards` serves directly as the reading step, so an answer that isn't a list yields an
  // empty set of rewards.
  ask("vip100PType", {}, reading(readRewards, reply));
}

void Player::venRebore100P(Reply<Json> reply) { ask("venRelive100P", {}, reply); }

void Player::getLadderByType(const std::string& kind, Reply<Json> reply) {
  // An empty kind is refused through the reply without a request being sent.
  if (kind.empty()) return tell(reply, failure("无效排行类型"));
  ask("ladder", {{"type", kind}}, reply);
}

}  // namespace vaxo
