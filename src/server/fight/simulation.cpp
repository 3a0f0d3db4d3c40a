/*
 * Plays a fight round by round and writes down what happens as a script. The constructor sends in
 * both line-ups; `run` then plays rounds until a side has nobody fighting or the limit is reached,
 * and closes with the verdict. Within a round the fighters act by speed: a blow is struck and
 * recorded first, then its reflection, cure and deaths are settled. All chance comes from one
 * seeded Dice, so adding, dropping or reordering a draw changes the fights that existing seeds
 * give.
 */
#include "server/fight/simulation.h"

#include <algorithm>
#include <cmath>

#include "server/core/dice.h"
#include "server/fight/blows.h"
#include "server/fight/combatant.h"

namespace vaxo::server::fight {

namespace {

// The places a party fills at the start: the role and one pet.
constexpr std::size_t kPartySlots = 2;
constexpr int kPetSlot = 1;
/// The chance in percent that an ally who is next to act joins in an attack.
constexpr double kCombineChance = 40;
/// The chance in percent, for each skill that would be of use, that it is used in a turn.
constexpr double kSkillChance = 15;
constexpr double kCombinedFactor = 1.1;
constexpr double kBoomerangFactor = 0.5;
constexpr std::size_t kBowTargets = 2;
/// How far chance moves damage and speed, either way.
constexpr double kSpread = 0.1;

using Group = std::vector<Combatant*>;

Side opposite(Side side) { return side == Side::Own ? Side::Enemy : Side::Own; }

// Rounds to the nearest whole number, halves away from zero: 15 percent of 250 is 37.5 and gives
// 38.
std::int64_t percentOf(std::int64_t whole, double percent) {
  return std::llround(static_cast<double>(whole) * percent / 100);
}

// A Group points into `combatants_`, so that vector must not change its size once the constructor
// has filled it. The combatants in turn refer to the fighters of both teams, which must outlive
// the simulation.
class Simulation {
 public:
  Simulation(const Team& own, const Team& enemy, std::uint64_t seed) : dice_(seed) {
    for (const Fighter& member : own.members) combatants_.emplace_back(member, Side::Own);
    for (const Fighter& member : enemy.members) combatants_.emplace_back(member, Side::Enemy);

    Opening opening;
    lineUp(Side::Own, own.kind, opening);
    lineUp(Side::Enemy, enemy.kind, opening);
    record(std::move(opening));
    lifeDecides_ = enemy.kind == Team::Kind::Party;
  }

  // Can be called once, on a temporary, because it moves the script out.
  Outcome run() && {
    announceSuits();
    // The first round is played without a check. If a side is empty from the start, it passes
    // without a turn and the loop is skipped.
    playRound();
    while (!decided() && round_ < kRoundLimit) {
      ++round_;
      playRound();
    }
    const Verdict result = verdict();
    // Must come before the script is moved into the outcome.
    record(result);

    Outcome outcome{std::move(script_), result.won, {}};
    // Members who have fallen or never entered are listed too, so the positions match the team.
    for (const Combatant* member : everyone(Side::Own)) outcome.hpLeft.push_back(member->hp());
    return outcome;
  }

 private:
  /// A blow that has been struck, kept until its whole formation is recorded.
  struct Struck {
    Combatant* attacker;
    Combatant* defender;
    std::int64_t damage;
  };

  void record(auto what) { script_.push_back({round_, std::move(what)}); }

  double varied(double value) { return value * dice_.real(1 - kSpread, 1 + kSpread); }

  // In the team's order, with the fallen and the waiting, so a party's role is at the front.
  Group everyone(Side side) {
    Group group;
    for (Combatant& combatant : combatants_) {
      if (combatant.side() == side) group.push_back(&combatant);
    }
    return group;
  }

  Group fighting(Side side) {
    Group group = everyone(side);
    std::erase_if(group, [](const Combatant* member) { return !member->fighting(); });
    return group;
  }

  Group foesOf(const Combatant& actor) { return fighting(opposite(actor.side())); }
  // A waiting pet doesn't count here. removeFallen has already sent it in for a fallen one before
  // this is asked.
  bool decided() { return fighting(Side::Own).empty() || fighting(Side::Enemy).empty(); }

  void lineUp(Side side, Team::Kind kind, Opening& opening) {
    Group front = everyone(side);
    // Of a role with two pets, the role gets slot 0 and the first pet slot 1. The second pet stays
    // without a slot, which is what makes it `waiting`.
    if (kind == Team::Kind::Party && front.size() > kPartySlots) front.resize(kPartySlots);
    int slot = 0;
    for (Combatant* member : front) opening.fighters.push_back(member->enter(slot++));
  }

  void announceSuits() {
    for (const Combatant& combatant : combatants_) {
      if (!combatant.fighting()) continue;
      for (const std::string& power : combatant.fighter().suitPowers) {
        record(SuitEffect{combatant.snapshot(), power});
      }
    }
  }

  Group turnOrder() {
    std::vector<std::pair<double, Combatant*>> paces;
    for (Combatant& combatant : combatants_) {
      if (combatant.fighting())
        paces.emplace_back(varied(combatant.stats().powers.dex), &combatant);
    }
    // On equal paces the earlier combatant goes first, hence the own side.
    std::ranges::stable_sort(paces, std::greater{}, [](const auto& pace) { return pace.first; });
    Group order;
    for (const auto& pace : paces) order.push_back(pace.second);
    return order;
  }

  void playRound() {
    // Must precede the turn order, so that modifiers which have worn off no longer count in the
    // agility.
    for (Combatant& combatant : combatants_) combatant.beginRound(round_);
    Group order = turnOrder();
    while (!order.empty() && !decided()) {
      takeTurn(order);
      // Whoever fell during the turn loses their own. A pet that was just switched in isn't in
      // `order` and first acts in the next round.
      std::erase_if(order, [](const Combatant* next) { return !next->fighting(); });
    }
    if (decided()) return;
    for (Combatant& combatant : combatants_) {
      if (!combatant.fighting()) continue;
      // Recovery at the end of a round: a full life of 2000 with a `rec` of 5 regains up to 100.
      cure(combatant, percentOf(combatant.fighter().maxHp(), combatant.stats().bonuses.rec));
    }
  }

  /// Lets the first of `order` act, and removes it and all who acted with it.
  void takeTurn(Group& order) {
    // Refers to the combatant itself, so it stays valid when its pointer is erased from `order`.
    Combatant& actor = *order.front();
    order.erase(order.begin());

    if (const Skill* skill = chooseSkill(actor)) {
      useSkill(actor, *skill);
      // A skill without damage leaves the turn open, and the caster still attacks. One with damage
      // was the attack.
      if (skill->damage > 0) return;
    }
    // Against a single foe these weapons strike an ordinary blow, on their own.
    if (actor.fighter().weapon != Weapon::Plain && foesOf(actor).size() > 1) {
      return groupAttack(actor);
    }
    Group attackers{&actor};
    // Only fighters directly next in the order can join, and the first who doesn't ends it. With A
    // and B of one side, then a foe, then D of the first side, B may join A but D can't.
    while (!order.empty() && joins(*order.front(), actor)) {
      attackers.push_back(order.front());
      order.erase(order.begin());
    }
    attackTogether(attackers);
  }

  bool joins(const Combatant& next, const Combatant& leader) {
    // The dice are asked last, so no draw is spent on someone who couldn't join anyway.
    return next.side() == leader.side() && next.fighter().weapon == Weapon::Plain &&
           leader.fighter().weapon == Weapon::Plain && dice_.percent(kCombineChance);
  }

  /// The own side finishes off its weakest foe; the enemy strikes whom it pleases.
  Combatant& chooseTarget(const Combatant& actor) {
    // Needs at least one foe. playRound sees to that by checking `decided` before each turn.
    const Group foes = foesOf(actor);
    if (actor.side() == Side::Own) return **std::ranges::min_element(foes, {}, &Combatant::hp);
    return *dice_.pick(foes);
  }

  void attackTogether(const Group& attackers) {
    // Chosen once for all attackers, so later blows still land on it when an earlier one has
    // felled it.
    Combatant& defender = chooseTarget(*attackers.front());
    const bool combined = attackers.size() > 1;
    std::vector<Struck> blows;
    for (Combatant* attacker : attackers) {
      blows.push_back(combined ? strike(*attacker, defender, Formation::Combined, kCombinedFactor)
                               : strike(*attacker, defender, Formation::Single));
    }
    settle(blows);
  }

  void groupAttack(Combatant& attacker) {
    Group targets = foesOf(attacker);
    if (attacker.fighter().weapon == Weapon::Bow) {
      // The bow takes the two foes with the least life, whichever side the archer is on.
      std::ranges::stable_sort(targets, {}, &Combatant::hp);
      // May only shrink the group, since growing it would add null pointers. takeTurn comes here
      // only with two foes or more.
      targets.resize(kBowTargets);
    }
    strikeEach(attacker, targets);
  }

  // `factor` is the share of a plain blow, and `drain` a percentage added to the attacker's own
  // life steal.
  void strikeEach(Combatant& attacker, const Group& targets, double factor = 1, double drain = 0) {
    const Formation formation = targets.size() > 1 ? Formation::Group : Formation::Single;
    std::vector<Struck> blows;
    for (Combatant* target : targets) blows.push_back(strike(attacker, *target, formation, factor));
    settle(blows, drain);
  }

  std::int64_t wound(const Combatant& attacker, Combatant& defender, double factor) {
    const double plain =
        plainDamage(attacker.stats(), defender.stats(), attacker.fighter().piercing);
    // Chance comes after the factor: a plain damage of 200 at a factor of 0.5 gives 90 to 110. A
    // blow that lands takes at least 1.
    const auto damage = std::max<std::int64_t>(1, std::llround(varied(plain * factor)));
    defender.hurt(damage);
    return damage;
  }

  // Rolls for a miss first, then for a critical hit, and only then wounds. The factors multiply,
  // so a critical blow in a combined attack has both. The event is recorded here, but reflection,
  // cure and death are left to `settle`.
  Struck strike(Combatant& attacker, Combatant& defender, Formation formation, double factor = 1) {
    const Stats stats = attacker.stats();
    Attack attack{.formation = formation, .weapon = attacker.fighter().weapon};

    if (dice_.percent(missChance(stats, defender.stats()))) {
      attack.blow = Blow::Miss;
    } else {
      if (attack.weapon == Weapon::Boomerang) {
        factor *= kBoomerangFactor;
      } else if (dice_.percent(criticalChance(stats, defender.stats()))) {
        attack.blow = Blow::Critical;
        factor *= criticalFactor(stats);
      }
      attack.damage = wound(attacker, defender, factor);
      attack.countered = elementAdvantage(stats, defender.stats()) > 0;
    }
    // Taken after the wound, so that the event shows the life that is left.
    attack.attacker = attacker.snapshot();
    attack.defender = defender.snapshot();
    record(attack);
    return {&attacker, &defender, attack.damage};
  }

  /// What follows from blows is recorded after all of them, since the screen joins only
  /// neighbouring events into one step.
  void settle(const std::vector<Struck>& blows, double drain = 0) {
    Group defenders;
    for (const auto& [attacker, defender, damage] : blows) {
      // Reflection comes before the cure, so life stolen can make up for life just lost. It leaves
      // the attacker at least 1, hence nobody dead is cured here.
      reflect(*defender, *attacker, damage);
      // Both percentages are added up: a `vam` of 10 and a drain of 20 on 300 damage give 90.
      cure(*attacker, percentOf(damage, attacker->stats().bonuses.vam + drain));
      // A combined attack names its defender once per blow. Those entries are neighbours, so
      // comparing with the last is enough to record a death once.
      if (defenders.empty() || defenders.back() != defender) defenders.push_back(defender);
    }
    removeFallen(defenders);
  }

  /// A reflection never kills, so the two sides can't fall together.
  void reflect(const Combatant& wearer, Combatant& attacker, std::int64_t damage) {
    // With a reflection of 30, 200 damage throws back 60, but an attacker with 40 life loses just
    // 39. One with 1 life loses nothing, and no event is recorded.
    const auto thrown = std::min(percentOf(damage, wearer.fighter().reflection), attacker.hp() - 1);
    if (thrown <= 0) return;
    attacker.hurt(thrown);
    record(Reflection{wearer.snapshot(), attacker.snapshot(), thrown});
  }

  void cure(Combatant& fighter, std::int64_t amount) {
    if (const auto regained = fighter.heal(amount)) record(Cure{fighter.snapshot(), regained});
  }

  void removeFallen(const Group& struck) {
    for (const Combatant* fighter : struck) {
      if (fighter->alive()) continue;
      record(Death{fighter->snapshot()});
      // Only the pet's place is filled again. In a pack everyone has entered at the start, so no
      // reserve is found.
      if (fighter->snapshot().slot != kPetSlot) continue;
      const Group team = everyone(fighter->side());
      const auto reserve = std::ranges::find_if(team, &Combatant::waiting);
      if (reserve != team.end()) record(Switch{(*reserve)->enter(kPetSlot)});
    }
  }

  Group targetsOf(Combatant& caster, const Skill& skill) {
    if (skill.reach == Reach::Self) return {&caster};
    if (skill.reach == Reach::Foe) return {&chooseTarget(caster)};
    return skill.reach == Reach::Allies ? fighting(caster.side()) : foesOf(caster);
  }

  // A healing skill is of use if some target lacks life, any other without damage if some target
  // isn't under it yet.
  bool worthUsing(Combatant& caster, const Skill& skill) {
    if (skill.damage > 0) return true;
    return std::ranges::any_of(targetsOf(caster, skill), [&](const Combatant* target) {
      return skill.healing > 0 ? target->lifeShare() < 1 : !target->under(skill);
    });
  }

  const Skill* chooseSkill(Combatant& caster) {
    for (const Skill& skill : caster.fighter().skills) {
      // The skills are tried in order and the first success wins. Of two useful ones, the first is
      // used in 15 percent of turns, the second in 0.85 * 15 = 12.75, and neither in 72.25.
      if (worthUsing(caster, skill) && dice_.percent(kSkillChance)) return &skill;
    }
    return nullptr;
  }

  void useSkill(Combatant& caster, const Skill& skill) {
    const Group targets = targetsOf(caster, skill);
    const bool burns = skill.id == kFireStorm;
    for (Combatant* target : targets) {
      // This way of dealing damage bypasses `strike` and `settle`: it can't miss or be critical,
      // and brings no reflection or drain.
      const auto damage = burns ? wound(caster, *target, skill.damage / 100) : 0;
      // Done before strikeEach, so a skill that lowers defence already helps its own blows.
      target->receive(skill, round_);
      record(SkillUse{caster.snapshot(), target->snapshot(), skill.id, skill.level, damage});
    }
    if (burns) return removeFallen(targets);
    if (skill.damage > 0) return strikeEach(caster, targets, skill.damage / 100, skill.drain);
    for (Combatant* target : targets) {
      // Without healing the amount is 0.
      cure(*target, percentOf(target->fighter().maxHp(), skill.healing));
    }
  }

  Verdict verdict() {
    if (decided()) return {!fighting(Side::Own).empty(), Ending::Knockout};
    if (!lifeDecides_) return {false, Ending::OutOfRounds};
    // Equal shares count as a loss for the own side.
    const double own = everyone(Side::Own).front()->lifeShare();
    return {own > everyone(Side::Enemy).front()->lifeShare(), Ending::ByLifeLeft};
  }

  Dice dice_;
  std::vector<Combatant> combatants_;
  // Depends on the enemy's kind alone.
  bool lifeDecides_ = false;
  // Starts at 1, so the opening and the suit powers belong to the first round.
  int round_ = 1;
  Script script_;
};

}  // namespace

Outcome simulate(const Team& own, const Team& enemy, std::uint64_t seed) {
  return Simulation(own, enemy, seed).run();
}

}  // namespace vaxo::server::fight
