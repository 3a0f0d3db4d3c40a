// How a `Player` is built and merged, and the road that its requests take.

#include "app/model/player.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/config/item_ids.h"
#include "app/config/text_helpers.h"
#include "app/model/answers.h"
#include "app/model/record_fields.h"
#include "app/model/server_connect.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

/// The VIP level that the first top-up's card grants while it lasts.
constexpr int kFirstCardVip = 4;

struct WatchedAttribute {
  std::string_view key;
  std::string_view label;
  double Player::*value;
};

// The table drives both the notices and knownAttributes_, and its order is the order of the notice
// lines.
constexpr WatchedAttribute kWatched[] = {
    {"hp", "生命值", &Player::hp},       {"att", "攻击力", &Player::att},
    {"def", "防御力", &Player::def},     {"dex", "敏捷力", &Player::dex},
    {"dod", "闪躲", &Player::dod},       {"hit", "命中", &Player::hit},
    {"tou", "韧性", &Player::tou},       {"cri", "暴击", &Player::cri},
    {"vam", "吸血", &Player::vam},       {"rec", "恢复", &Player::rec},
    {"luk", "幸运", &Player::luk},       {"exic", "额外石币", &Player::exic},
    {"excp", "暴击伤害", &Player::excp}, {"exad", "额外伤害", &Player::exad},
    {"exdr", "额外防御", &Player::exdr}, {"exexp", "额外经验", &Player::exexp},
};

// The line for one attribute, or none when the change rounds to 0. From 10 to 10.5 gives "+0.5%"
// in green, from 100 to 103 gives "+3" in yellow; a loss brings its own minus sign and is red.
std::optional<NoticeLine> changeLine(std::string_view label, double before, double after) {
  // Rounds down to hundredths, so a rise of 0.001 vanishes while a loss of 0.001 counts as -0.01.
  const double change = std::floor((after - before) * 100) / 100;
  if (change == 0) return std::nullopt;
  const std::string number = numberText(change);
  if (change < 0) return NoticeLine{fmt::format("{}{}", label, number), NoticeColor::RED};
  if (change < 1) return NoticeLine{fmt::format("{}+{}%", label, number), NoticeColor::GREEN};
  return NoticeLine{fmt::format("{}+{}", label, number), NoticeColor::YELLOW};
}

/// A thing without a GUID could never be named in a request, so it is left out.
template <class Item, class Put>
void file(const Put& put, const Json& record) {
  Item item(record);
  // A copy, because the item is moved away in the same call that passes its key.
  Guid guid = item.id;
  if (!guid.empty()) put(std::move(guid), std::move(item));
}

// Splits the record's "props" between two bags: fillBags asks this for both, with opposite
// answers, so that no entry is filed twice.
bool isMark(const Json& record) { return record["QZID"].toInt().value_or(0) >= item::kFirstMark; }

}  // namespace

Player::Player(const Json& record, ServerConnect& server, PlayerHost& host)
    : server_(server), host_(host) {
  reloadData(record);
  fillBags(record);
}

// Each refill drops what the record does not list, so callers must have checked that the record is
// a real one.
void Player::fillBags(const Json& record) {
  const std::vector<Json> things = record["props"].items();
  pets.refill([&](const auto& put) {
    for (const Json& each : record["pets"].items()) file<Pet>(put, each);
  });
  equips.refill([&](const auto& put) {
    for (const Json& each : record["equips"].items()) file<Equipment>(put, each);
  });
  props.refill([&](const auto& put) {
    for (const Json& each : things) {
      if (!isMark(each)) file<Property>(put, each);
    }
  });
  // Marks come among the consumables too.
  others.refill([&](const auto& put) {
    for (const Json& each : things) {
      if (isMark(each)) file<UserResource>(put, each);
    }
    // Comes after the marks from "props", so under a shared GUID this entry's content wins.
    for (const Json& each : record["others"].items()) file<UserResource>(put, each);
  });
  tasks.refill([&](const auto& put) {
    for (const Json& each : record["tasks"].items()) file<UserResource>(put, each);
  });
  skills.refill([&](const auto& put) {
    for (const Json& each : record["skills"].items()) {
      // Skills are keyed by template id, not GUID, so one without a numeric QZID has no key and is
      // skipped.
      if (const auto qzid = each["QZID"].toInt()) put(*qzid, Skill(each));
    }
  });
}

void Player::takeRecord(const Json& record) {
  // reloadData has this check too, but fillBags has none and would empty the bags on a record
  // without fields.
  if (!requireRecord(record)) return;

  reloadData(record);
  fillBags(record);
  // As in a model built from the record, which knows neither.
  otherslots = 0;
  mapname_.reset();
}

bool Player::operator==(const Player& other) const {
  // Views a player as its two bases, by reference, so that their own comparisons run without
  // copies. Request state and the values cached on demand stay out of the comparison.
  const auto fields = [](const Player& player) -> std::pair<const Target&, const RoleFields&> {
    return {player, player};
  };
  return fields(*this) == fields(other) && pets == other.pets && equips == other.equips &&
         props == other.props && others == other.others && tasks == other.tasks &&
         skills == other.skills && otherslots == other.otherslots &&
         knownAttributes_ == other.knownAttributes_;
}

void Player::reloadData(const Json& record) {
  if (!requireRecord(record)) return;

  Target::reloadData(record);
  RoleFields::operator=(readRoleFields(record));
  // Has to follow the assignment above, which overwrites vip. While the card lasts, a vip of 2
  // becomes 4 and a vip of 6 stays 6.
  if (firstcard > Clock::current().now()) vip = std::max(vip, kFirstCardVip);
  // Both caches are dropped so that they are worked out again from the new fields. The map name is
  // kept on purpose across a merge.
  handbook_.reset();
  gotPetNum_.reset();

  knownAttributes_.clear();
  for (const auto& attribute : kWatched) {
    // The stored views point at the table's literals, not into the record, so they outlive it.
    if (record[attribute.key].number()) knownAttributes_.push_back(attribute.key);
  }
}

// Merges the scalar fields only; the bags stay as they are.
void Player::refreshRoleData(const Json& record) {
  if (!requireRecord(record)) return;

  std::vector<NoticeLine> lines;
  for (const auto& [key, label, value] : kWatched) {
    // Needs a number both in the last record and in this one. Otherwise a field that appears for
    // the first time would be announced as a rise from 0.
    if (!record[key].number() || !isInTable(knownAttributes_, key)) continue;
    double after = 0;
    readField(record[key], after);
    if (auto line = changeLine(label, this->*value, after)) lines.push_back(std::move(*line));
  }
  if (!lines.empty() && host_) host_->showArrNotic(lines);

  // Comes after the comparison, since it overwrites the old values and knownAttributes_.
  reloadData(record);
  // Raised last, so that listeners read the merged fields.
  EVENT_DATA_UPDATE.emit();
}

void Player::ask(std::string_view key, Form form, Reply<Json> reply) {
  // Tested here as well, because askSilently would drop the reply without a word.
  if (isCon_) return tell(reply, failure(kBusyText));
  askSilently(key, std::move(form), std::move(reply));
}

void Player::askSilently(std::string_view key, Form form, Reply<Json> reply) {
  if (isCon_ || !host_) return;

  isCon_ = true;
  // Holding `self` keeps this model alive until the answer has been handled, even if the session
  // has replaced it.
  auto handler = [self = shared_from_this(), reply = std::move(reply)](Result<Json> answer) {
    // Cleared before the reply is told, so that the callback can start the next request at once.
    self->isCon_ = false;
    tell(reply, std::move(answer));
  };
  server_.requestAPI(std::move(form), key, host_->whileAlive(std::move(handler)));
}

void Player::askSilently(std::string_view key, Form form, OnError onError, Handler onAnswer) {
  // The plain `this` holds because the handler that owns this reply also owns a shared pointer to
  // the model. `key` is captured as a view and read when the answer comes, so pass a literal or
  // other lasting text.
  askSilently(key, std::move(form), [=, this](const Result<Json>& answer) {
    if (answer) return onAnswer(*answer);
    log::info("{}: {}", key, answer.error());
    if (onError == OnError::kNotice) host_->showNotic(answer.error());
  });
}

void Player::announceSale(const Json& coins, const Json& fireSeeds) const {
  // A missing or non-numeric amount is shown as 0, and its line still appears.
  const auto amount = [](const Json& value) { return numberText(value.number().value_or(0)); };
  host_->showArrNotic({{"你获得了 " + amount(coins) + " 石币!", NoticeColor::YELLOW},
                       {"你获得了 " + amount(fireSeeds) + " 火种!", NoticeColor::ORANGE}});
}

}  // namespace vaxo
