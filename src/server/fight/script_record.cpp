/*
 * Turns a finished script into the JSON events that the client plays, and works out how long
 * playing them takes. For the first, each event goes to the `record` overload of its type and is
 * then stamped with its round. For the second, neighbouring events are compared to count the steps
 * on the screen, so the result depends on the order in which the simulation recorded them.
 */
#include "server/fight/script_record.h"

#include <fmt/format.h>

namespace vaxo::server::fight {

namespace {

constexpr double kStepSeconds = 1.65;

// The life is that of the moment the snapshot was taken, so an attack shows its defender as the
// blow left it.
Json record(const Snapshot& fighter) {
  return {{"side", fighter.side == Side::Own ? 0 : 1},
          {"positionIdx", fighter.slot},
          {"name", fighter.name},
          {"cur_hp", fighter.hp},
          {"tol_hp", fighter.maxHp}};
}

// Extends the record of a plain fighter. Keys for absent parts are left out rather than set to
// null.
Json record(const Entrant& entrant) {
  const auto& [state, appearance, elements] = entrant;
  Json json = record(state);
  json["level"] = appearance.level;
  json["rein"] = appearance.rebirths;
  json["np"] =
      fmt::format("{};{};{};{}", elements.earth, elements.water, elements.fire, elements.wind);
  if (appearance.species) json["QZID"] = *appearance.species;
  if (appearance.look) json["raid"] = *appearance.look;
  if (appearance.mount) json["rideQZID"] = *appearance.mount;
  return json;
}

Json record(const Opening& opening) {
  // Made an array from the start, so that it stays one without entries.
  Json fighters = Json::array();
  for (const Entrant& entrant : opening.fighters) fighters.push_back(record(entrant));
  return {{"fe", "init"}, {"data", std::move(fighters)}};
}

Json record(const SuitEffect& effect) {
  return {{"fe", "effect"}, {"att", record(effect.wearer)}, {"name", effect.name}};
}

const char* kindOf(Blow blow) {
  if (blow == Blow::Miss) return "miss";
  return blow == Blow::Critical ? "cri" : "att";
}

// Here "np" is 0 or 1, whereas in an entrant it is the text of the four element points. A miss has
// a damage of 0.
Json record(const Attack& attack) {
  Json json{{"fe", kindOf(attack.blow)},
            {"att", record(attack.attacker)},
            {"def", record(attack.defender)},
            {"dam", attack.damage},
            {"np", attack.countered ? 1 : 0}};
  // Every attack of a combined formation carries the mark, the first included.
  if (attack.formation == Formation::Combined) json["follow"] = true;
  if (attack.formation == Formation::Group) {
    json["mutil"] = true;
    // A group attack made by a skill with a plain weapon names no weapon.
    if (attack.weapon == Weapon::Bow) json["wepn"] = "bow";
    if (attack.weapon == Weapon::Boomerang) json["wepn"] = "boomerang";
  }
  return json;
}

Json record(const Reflection& reflection) {
  return {{"fe", "reflect"},
          {"att", record(reflection.wearer)},
          {"def", record(reflection.victim)},
          {"dam", reflection.damage}};
}

Json record(const SkillUse& use) {
  Json json{{"fe", "skill"},
            {"att", record(use.caster)},
            {"def", record(use.target)},
            {"qzid", std::to_string(use.skill)},
            {"lv", use.level}};
  // Left out where the damage is shown by attacks that follow.
  if (use.damage > 0) json["dam"] = use.damage;
  return json;
}

Json record(const Cure& cure) {
  return {{"fe", "cure"}, {"att", record(cure.fighter)}, {"val", cure.amount}};
}

Json record(const Death& death) { return {{"fe", "dead"}, {"def", record(death.fighter)}}; }

Json record(const Switch& change) { return {{"fe", "sw"}, {"on", record(change.fighter)}}; }

Json record(const Verdict& verdict) {
  Json json{{"fe", verdict.won ? "win" : "lost"}, {"cd", kRestSeconds}};
  // A knockout gives no reason.
  if (verdict.ending == Ending::OutOfRounds) json["re"] = "over";
  if (verdict.ending == Ending::ByLifeLeft) json["re"] = "hpcom";
  return json;
}

bool samePlace(const Snapshot& a, const Snapshot& b) {
  return a.side == b.side && a.slot == b.slot;
}

// Tells whether an event opens a new step on the screen. Reflections, cures, deaths and suit
// effects never do: they belong to the step before them.
bool beginsStep(const Event& event, const Event& previous) {
  if (const auto* attack = std::get_if<Attack>(&event.what)) {
    const auto* before = std::get_if<Attack>(&previous.what);
    if (!before || before->formation != attack->formation) return true;
    // A group is one attacker with several defenders, so a change of attacker separates two
    // groups. A combined attack is the reverse, several attackers on one defender, so there the
    // defender is compared.
    if (attack->formation == Formation::Group)
      return !samePlace(attack->attacker, before->attacker);
    return attack->formation == Formation::Single || !samePlace(attack->defender, before->defender);
  }
  if (const auto* use = std::get_if<SkillUse>(&event.what)) {
    const auto* before = std::get_if<SkillUse>(&previous.what);
    // One skill used on several targets gives neighbouring events of one caster, which make up a
    // single step.
    return !before || !samePlace(use->caster, before->caster);
  }
  return std::holds_alternative<Switch>(event.what) || std::holds_alternative<Verdict>(event.what);
}

}  // namespace

Json scriptRecord(const Script& script) {
  Json events = Json::array();
  for (const Event& event : script) {
    Json json = std::visit([](const auto& what) { return record(what); }, event.what);
    json["rou"] = event.round;
    events.push_back(std::move(json));
  }
  return events;
}

double playingSeconds(const Script& script) {
  int steps = 0;
  // The first event has no predecessor and adds no step. Opening, attack, death and verdict make
  // two steps, for the attack and the verdict: 2 * 1.65 + 3 + 1 = 7.3 seconds.
  for (std::size_t i = 1; i < script.size(); ++i) steps += beginsStep(script[i], script[i - 1]);
  // The countdown shows 0 for a second too.
  return steps * kStepSeconds + kRestSeconds + 1;
}

}  // namespace vaxo::server::fight
