/*
 * Turns the JSON answer of a fight into typed events, and cuts their sequence into the steps that
 * are shown together. Reading is lenient: an answer is refused when its "fd" is no list, while
 * gaps inside an event become empty optionals or defaults. Steps are views into the script, so the
 * script must outlive them and stay unchanged while they are in use.
 */
#include "app/controller/fight_script.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vaxo {
namespace {

constexpr std::size_t kLongestStep = 3;
constexpr double kShortestCooldown = 3;
/// A cool-down without a bound would let one bad answer stop the fights for good.
constexpr double kLongestCooldown = 3600;

// Text without a match gives the enumerator of value 0, so an enum read this way must keep its
// neutral value, such as `kUnknown` or `kPlain`, first.
template <class Enum, std::size_t kCount>
Enum readEnum(const Json& value, const std::pair<std::string_view, Enum> (&names)[kCount]) {
  const std::string text = value.text().value_or("");
  for (const auto& [name, meaning] : names) {
    if (name == text) return meaning;
  }
  return Enum{};
}

constexpr std::pair<std::string_view, EventKind> kKinds[] = {
    {"init", EventKind::init},   {"effect", EventKind::effect}, {"reflect", EventKind::reflect},
    {"att", EventKind::att},     {"cri", EventKind::cri},       {"miss", EventKind::miss},
    {"skill", EventKind::skill}, {"cure", EventKind::cure},     {"dead", EventKind::dead},
    {"sw", EventKind::sw},       {"win", EventKind::win},       {"lost", EventKind::lost}};
constexpr std::pair<std::string_view, Weapon> kWeapons[] = {{"bow", Weapon::bow},
                                                            {"boomerang", Weapon::boomerang}};
constexpr std::pair<std::string_view, Ending> kEndings[] = {{"over", Ending::over},
                                                            {"hpcom", Ending::hpcom}};

FighterRecord readFighter(const Json& record) {
  return {
      .place = {record["side"].toInt().value_or(-1), record["positionIdx"].toInt().value_or(-1)},
      .name = record["name"].text(),
      .cur_hp = record["cur_hp"].number(),
      .tol_hp = record["tol_hp"].number(),
      .level = record["level"].text(),
      .rein = record["rein"].toInt(),
      .QZID = record["QZID"].toInt(),
      .raid = record["raid"].toInt(),
      .rideQZID = record["rideQZID"].toInt(),
      .np = record["np"].text()};
}

// Rounds up, then clamps before the cast, so the value fits an int: 3.2 gives 4, a missing value
// 3, and 5000 gives 3600.
int readCooldown(const Json& seconds) {
  return static_cast<int>(
      std::clamp(std::ceil(seconds.number().value_or(0)), kShortestCooldown, kLongestCooldown));
}

FightEvent readEvent(const Json& event) {
  // Read ahead of the rest, because the damage and the name depend on it: a miss ignores "dam",
  // and an unknown event keeps its raw "fe" text as its name.
  const EventKind kind = readEnum(event["fe"], kKinds);
  return {.fe = kind,
          .rou = event["rou"].toInt(),
          .att = readFighter(event["att"]),
          .def = readFighter(event["def"]),
          .dam = kind == EventKind::miss ? 0 : event["dam"].number(),
          .np = event["np"].number() > 0,
          .follow = event["follow"].flag(),
          .mutil = event["mutil"].flag(),
          .wepn = readEnum(event["wepn"], kWeapons),
          .qzid = event["qzid"].toInt().value_or(0),
          .lv = event["lv"].toInt().value_or(1),
          .val = event["val"].number(),
          .on = readFighter(event["on"]),
          .re = readEnum(event["re"], kEndings),
          .cd = readCooldown(event["cd"]),
          .data = readList(event["data"], readFighter),
          .name = event[kind == EventKind::kUnknown ? "fe" : "name"].text()};
}

bool joins(const FightEvent& first, const FightEvent& next) {
  if (first.fe == EventKind::skill) {
    return next.fe == EventKind::skill && next.att.place == first.att.place &&
           next.rou == first.rou;
  }
  if (!first.isAttack() || !next.isAttack()) return false;
  // A combined attack shares its target and a group attack its attacker. `follow` is tested first,
  // so `mutil` doesn't count once the first event has it.
  if (first.follow) return next.follow && next.def.place == first.def.place;
  return first.mutil && next.mutil && next.att.place == first.att.place;
}

}  // namespace

std::optional<FightAnswer> readFightAnswer(const Json& answer) {
  if (!answer["fd"].isList()) return std::nullopt;
  FightAnswer fight{.fd = readList(answer["fd"], readEvent), .ft = answer["ft"].present()};
  // Even an empty reward list sets `fr`, which keeps a win without loot distinct from a defeat.
  if (answer["fr"].present()) fight.fr = readRewards(answer["fr"]);
  return fight;
}

FightStep stepAt(const FightScript& script, std::size_t index) {
  const FightStep rest = FightStep(script).subspan(index);
  // Later events are compared with the first one, not with their neighbour. Four `follow` hits on
  // one target make a step of three and then a step of one.
  std::size_t count = 1;
  while (count < std::min(kLongestStep, rest.size()) && joins(rest.front(), rest[count])) ++count;
  return rest.first(count);
}

// The first event can speak for the whole step, because `joins` puts attacks with attacks and
// skills with skills.
bool takesTheTick(FightStep step) {
  const FightEvent& event = step.front();
  return event.isAttack() || event.fe == EventKind::skill || event.fe == EventKind::sw;
}

}  // namespace vaxo
