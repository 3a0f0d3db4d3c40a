// The requests of `Player` about equipment and items.

#include <fmt/format.h>

#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/record_fields.h"
#include "app/model/role_hints.h"
#include "app/model/server_connect.h"
#include "engine/core/log.h"

namespace vaxo {
namespace {

// Sends the player's equipment and item requests and applies the answers to the bags and balances.
// A method first settles what it can locally, then builds a form and hands it to `ask` or
// `askSilently` with a handler. Bags, balances and place counts change only inside those handlers,
// after the answer has passed whatever check the handler makes. `reading(patch, reply)` joins the
// two halves: the patch updates the model and its result is what `reply` gets. Previews skip the
// patch, so they leave the bag alone.
constexpr int kHighestQualitySoldAtOnce = 4;
// Prices that `refreshForgeEquipment` takes off locally: 20 from `dcoin` for a high refresh, 2000
// from `scoin` for a plain one.
constexpr int kForgeRefreshDiamonds = 20;
constexpr int kForgeRefreshCoins = 2000;
constexpr int kPlacesPerPurchase = 5;

/// The pieces keep the key that the request named, whatever the answer calls them.
void replacePiece(Bag<Equipment>& equips, const Guid& guid, const Json& record) {
  Equipment piece(record);
  // Overwritten before the move, so that the `id` inside the piece and its key in the bag agree
  // and later lookups by this GUID find it.
  piece.id = guid;
  equips.put(guid, std::move(piece));
}

// Shared by both forge requests, so an answer that is no item record fails the same way in each.
// `COST` gets no fallback value here, unlike `LUKR` in `refreshForgeEquipment`.
Result<Equipment> readForgeOffer(const Json& answer) {
  if (!isItemRecord(answer)) return failure(kRequestFailed);
  Equipment offer(answer);
  offer.cost = answer["COST"].integer();
  return offer;
}

/// An exchange or a sale answers with the list of what the role got; anything else got nothing, so
/// it must not be told as a success.
Result<Rewards> readGains(const Json& answer) {
  if (!answer.isList()) return failure(kRequestFailed);
  return readRewards(answer);
}

// Any other protection gives an empty `FormValue`, not a word of its own.
FormValue protectionWord(Protection protection) {
  if (protection == Protection::kSave) return "save";
  if (protection == Protection::kGold) return "gold";
  return {};
}

}  // namespace

// Works in two ways. With a piece, the slot comes from the piece and the argument is ignored; with
// an empty GUID, the slot alone is sent and has to be in range.
void Player::changeEquipment(const Guid& piece, int slot) {
  if (isCon_ || !host_) return;
  if (!piece.empty()) {
    const Equipment* found = equips.find(piece);
    if (!found) return;
    // Refused before anything is sent, which is why `host_` has to be there already at the top.
    if (!mayWear(*this, *found)) return host_->showNotic(kTooHighToWear);
    // A call with slot 3 for a piece whose `position` is 1 sends `pos` 1.
    slot = found->position;
  } else if (slot < 1 || slot > kEquipSlots) {
    return;
  }

  // The bag is not edited by hand here; the answer itself is the new role data and is merged as a
  // whole.
  const auto merge = [this](const Json& answer) {
    if (!requireRecord(answer)) return host_->showNotic(kRequestFailed);
    refreshRoleData(answer);
  };
  askSilently("changeEquip", {{"pos", slot}, {"guid", unlessEmpty(piece)}}, OnError::kNotice,
              merge);
}

void Player::sellByq(int quality, Callback done) {
  // Qualities 0 to 4 go out; 5 is dropped without a request, and `done` is not called.
  if (quality < 0 || quality > kHighestQualitySoldAtOnce) return;
  askSilently("sellbyq", {{"quality", quality}}, OnError::kLog, [this, done](const Json& answer) {
    if (!requireRecord(answer)) return host_->showNotic(kRequestFailed);
    announceSale(answer["scoin"], answer["fire"]);
    // `done` runs before the event, so listeners already see whatever it changed.
    if (done) done();
    EVENT_DATA_UPDATE.emit();
  });
}

void Player::lockAnything(const Guid& guid, bool lock, Callback done) {
  if (guid.empty()) return;
  // The content of the answer is not read: its arrival is the success, and the text follows the
  // `lock` that was asked for.
  const auto announce = [this, lock, done](const Json&) {
    host_->showNotic(lock ? "锁定成功" : "解锁成功");
    if (done) done();
    EVENT_DATA_UPDATE.emit();
  };
  askSilently("lock", {{"guid", guid}, {"lock", oneIf(lock)}}, OnError::kLog, announce);
}

void Player::sellGures(const Guid& guid, ItemType type, Reply<> reply) {
  if (guid.empty()) return;
  askSilently("sell", {{"guid", guid}}, [this, guid, type, reply](const Result<Json>& received) {
    // An answer that names no proceeds is no sale, and must not take the thing from its bag.
    const Result<Json> answer = received.and_then(requireRecord);
    if (!answer) {
      host_->showNotic(answer.error());
      log::info("sell: {}", answer.error());
      return tell(reply, failure(answer.error()));
    }

    announceSale((*answer)["scoin"], (*answer)["fget"]);
    addAmount(scoin, amountOf((*answer)["scoin"]));
    // The GUID does not tell which bag holds the thing, so the caller's `type` picks the one to
    // erase from.
    if (type == ItemType::Equipment) {
      equips.erase(guid);
    } else if (type == ItemType::Pet) {
      pets.erase(guid);
    } else {
      return log::info("sell other bag gures");
    }
    EVENT_DATA_UPDATE.emit();
    tell(reply, {});
  });
}

void Player::smeltByGuids(std::vector<Guid> guids, bool god, Reply<SmeltResult> reply) {
  // Empty GUIDs go first, so they count neither for the check below nor reach the joined list or
  // the erasing.
  std::erase(guids, Guid());
  if (!isCon_ && guids.empty()) return tell(reply, failure("NO GUID"));

  const auto patch = [this, guids, god](const Json& answer) {
    SmeltResult result{.smeltVal = amountOf(answer["smeltVal"]),
                       .coals = amountOf(answer["coals"]),
                       .out = readRewards(answer["out"])};
    // Has to come before the gained pieces are stored: one that comes back under a smelted GUID
    // would otherwise be erased again.
    for (const Guid& guid : guids) equips.erase(guid);
    // `gainRes` has two shapes: a reward list for a `god` smelt, and a list of equipment records
    // for a plain one.
    if (god) {
      result.gainRes = readRewards(answer["gainRes"]);
    } else {
      for (const Json& record : answer["gainRes"].items()) {
        if (!isItemRecord(record)) continue;
        const Equipment& piece = result.pieces.emplace_back(record);
        // A piece without an id still shows up in the result, but has no key to be stored under.
        if (!piece.id.empty()) equips.put(piece.id, piece);
      }
    }
    fireSeedCast(amountOf(answer["fireVal"]));
    addAmount(smelt, result.smeltVal);
    EVENT_DATA_UPDATE.emit();
    return result;
  };
  // GUIDs `a` and `b` are sent as the single text `a;b`.
  ask("smelt", {{"guids", fmt::format("{}", fmt::join(guids, ";"))}, {"god", oneIf(god)}},
      reading(patch, reply));
}

void Player::getCurFEquip(Reply<Equipment> reply) {
  ask("nfequip", {}, reading(readForgeOffer, orLogged(reply)));
}

void Player::forgeCurEquip(Reply<> reply) {
  const auto logFields = [](const Json& answer) {
    for (const auto& [key, value] : answer.members()) log::info("{} {}", key, value.dump());
  };
  ask("forged", {}, reading(logFields, orLogged(reply)));
}

void Player::refreshForgeEquipment(bool high, Reply<ForgeRefresh> reply) {
  const auto patch = [this, high](const Json& answer) -> Result<ForgeRefresh> {
    // Read before the price is taken, so an answer without a valid offer costs nothing.
    const auto offer = readForgeOffer(answer);
    if (!offer) return failure(offer.error());
    if (high) {
      dcoin -= kForgeRefreshDiamonds;
    } else {
      scoin -= kForgeRefreshCoins;
    }
    // `STONE` is a balance, not a difference, and overrides the local sum. From 5000 coins a plain
    // refresh leaves 3000; a `STONE` of 2900 makes it 2900, and without one 3000 stays.
    scoin = answer["STONE"].integer().value_or(scoin);
    return ForgeRefresh{*offer, answer["LUKR"].toInt().value_or(0)};
  };
  ask("rforge", {{"high", high ? "true" : FormValue()}}, reading(patch, orLogged(reply)));
}

void Player::getEquipStr(const Guid& piece, const Guid& luckPet, bool god, bool preview,
                         Protection protection, Reply<Json> reply) {
  Form form{{"eguid", unlessEmpty(piece)}, {"god", oneIf(god)}};
  // A `god` request carries neither the luck pet nor the protection, even if the caller passed
  // them.
  if (!god) {
    form.emplace_back("pguid", unlessEmpty(luckPet));
    form.emplace_back("pro", protectionWord(protection));
  }
  // A preview sends the same form under another command and passes the answer on unpatched.
  if (preview) return ask("strpre", form, reply);

  const auto patch = [this, piece](const Json& answer) -> Result<Json> {
    if (!isItemRecord(answer["equip"])) return failure(kRequestFailed);
    replacePiece(equips, piece, answer["equip"]);
    EVENT_DATA_UPDATE.emit();
    return answer;
  };
  ask("srtequip", form, reading(patch, reply));
}

void Player::getEquipInherit(const Guid& from, const Guid& to, bool god, bool preview,
                             Reply<Json> reply) {
  const auto patch = [this, from, to](const Json& answer) -> Result<Json> {
    // Both records are checked before either is stored, so a half-valid answer cannot change just
    // one of the two pieces.
    if (!isItemRecord(answer["from"]) || !isItemRecord(answer["to"])) {
      return failure(kRequestFailed);
    }
    replacePiece(equips, from, answer["from"]);
    replacePiece(equips, to, answer["to"]);
    EVENT_DATA_UPDATE.emit();
    return answer;
  };
  const Form form{{"from", unlessEmpty(from)},
                  {"to", unlessEmpty(to)},
                  {"god", oneIf(god)},
                  {"pre", oneIf(preview)}};
  // Unlike `getEquipStr`, a preview uses the same command and differs by the `pre` flag; leaving
  // out the patch keeps its records from the bag.
  ask("strinher", form, preview ? reply : reading(patch, reply));
}

void Player::upEquipSuit(const Guid& piece, const std::string& uptype, Reply<Json> reply) {
  if (piece.empty() || uptype.empty()) return;
  ask("suitup", {{"equipid", piece}, {"uptype", uptype}}, reply);
}

void Player::callExcByName(const ExchangeId& exchange, Reply<Rewards> reply, Gains gains) {
  if (exchange.empty()) return tell(reply, failure("no exc name"));
  const Form form{{"excid", exchange}};
  // With optional gains an answer that is not a list is no failure; otherwise `readGains` insists
  // on one.
  if (gains == Gains::kOptional) return ask("excinv", form, reading(readRewards, reply));
  ask("excinv", form, reading(readGains, reply));
}

void Player::serverForSellExpiredProps(int qzid, Reply<Rewards> reply) {
  askSilently("sellexpired", {{"qzid", qzid}}, reading(readGains, reply));
}

void Player::buyBag(BagKind kind, Reply<Json> reply) {
  // The counter is chosen before sending, and the patch raises it through this pointer once the
  // answer is there.
  int* const places = kind == BagKind::kEquipment ? &bagslots
                      : kind == BagKind::kPets    ? &petslots
                      : kind == BagKind::kOthers  ? &otherslots
                                                  : nullptr;
  if (!isCon_ && !places) return tell(reply, failure("无效包裹 - c1"));

  const auto patch = [this, places](const Json& answer) {
    // `cast` is the price in the answer, hence the minus: 50 is booked on `dcoin` as -50, and the
    // bag then grows by 5 places.
    addAmount(dcoin, -amountOf(answer["cast"]));
    *places += kPlacesPerPurchase;
    EVENT_DATA_UPDATE.emit();
    return answer;
  };
  ask("buybag", {{"bag", static_cast<int>(kind)}}, reading(patch, reply));
}

}  // namespace vaxo
