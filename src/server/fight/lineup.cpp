/*
 * Builds the fighters and skills of a party from stored roles, pets and tables. A role's fighter
 * gets its weapon and suit powers from the pieces it wears; a pet's gets its skills through its
 * owner. The stats of both come from statsOf. The partyOf overloads end in the one that takes a
 * vector, and nothing is kept between calls.
 */
#include "server/fight/lineup.h"

#include <algorithm>

namespace vaxo::server::fight {

namespace {

constexpr double kBrightReflection = 30;
constexpr double kDarkPiercing = 20;

struct SuitPowers {
  Suit suit;
  const char* half;
  const char* whole;
};

constexpr SuitPowers kSuitPowers[] = {
    {Suit::Holy, "御风", "鼓舞"}, {Suit::Bright, "源泉", "责罚"}, {Suit::Dark, "夺取", "碎甲"}};

// A target other than the three named here counts as a single foe.
Reach reachOf(const std::string& target) {
  if (target == "self") return Reach::Self;
  if (target == "allies") return Reach::Allies;
  return target == "enemies" ? Reach::Foes : Reach::Foe;
}

// A modifier aimed at foes has its sign turned: 20 on att becomes -20 for a foe but stays 20 for
// an ally. Damage, drain and healing keep theirs. A stat not listed here leaves the skill as it
// was.
void addEffect(Skill& skill, const std::string& stat, double percent) {
  const bool hostile = skill.reach == Reach::Foe || skill.reach == Reach::Foes;
  const double change = hostile ? -percent : percent;
  if (stat == "damage") skill.damage = percent;
  if (stat == "drain") skill.drain = percent;
  if (stat == "heal") skill.healing = percent;
  if (stat == "att") skill.modifiers.push_back({&Powers::att, change});
  if (stat == "def") skill.modifiers.push_back({&Powers::def, change});
  if (stat == "dex") skill.modifiers.push_back({&Powers::dex, change});
}

// The first bow or boomerang in the order of `worn` decides; a guid without a piece is passed
// over.
Weapon weaponOf(const Role& role, const Tables& tables) {
  for (const Guid& guid : role.worn) {
    const Piece* piece = role.findPiece(guid);
    if (!piece) continue;
    const std::string& kind = tables.piece(piece->qzid).weapon;
    if (kind == "bow") return Weapon::Bow;
    if (kind == "boomerang") return Weapon::Boomerang;
  }
  return Weapon::Plain;
}

void addSuitPowers(Fighter& fighter, const Role& role, const Tables& tables) {
  for (const auto& [suit, half, whole] : kSuitPowers) {
    const int worn = wornOfSuit(role, suit, tables);
    if (worn >= kHalfSuit) fighter.suitPowers.emplace_back(half);
    // Whoever wears the whole suit has passed the check for half of it too, so both powers are
    // announced.
    if (worn < kSlotCount) continue;
    fighter.suitPowers.emplace_back(whole);
    if (suit == Suit::Bright) fighter.reflection = kBrightReflection;
    if (suit == Suit::Dark) fighter.piercing = kDarkPiercing;
  }
}

Fighter fighterOf(const Role& role, const Tables& tables) {
  Fighter fighter{
      .name = role.name,
      .appearance = {.level = role.level, .rebirths = role.reincarnation, .look = role.roleImageId},
      .stats = statsOf(role, tables),
      .weapon = weaponOf(role, tables)};
  if (const Pet* mount = role.findPet(role.onridepet)) fighter.appearance.mount = mount->qzid;
  addSuitPowers(fighter, role, tables);
  return fighter;
}

Fighter fighterOf(const Pet& pet, const Role& owner, const Tables& tables) {
  Fighter fighter{.name = pet.nickname.empty() ? tables.pet(pet.qzid).name : pet.nickname,
                  .appearance = {.level = pet.level, .rebirths = pet.rein, .species = pet.qzid},
                  .stats = statsOf(pet, tables)};
  // A pet's skill counts only if its owner has learned it, and it works at the owner's level.
  for (const int skill : pet.skills) {
    if (const auto learned = owner.skills.find(skill); learned != owner.skills.end()) {
      fighter.skills.push_back(skillOf(skill, learned->second, tables));
    }
  }
  return fighter;
}

}  // namespace

Skill skillOf(int qzid, int level, const Tables& tables) {
  const Json& row = tables.row("SKILLS", qzid);
  Skill skill{
      .id = qzid, .level = level, .reach = reachOf(row.at("TARGET")), .rounds = row.at("DURATION")};
  for (const Json& effect : row.at("LEVELUP")) {
    const Json& values = effect.at("num");
    // A level outside the list takes the nearest entry: of five values, level 7 uses the fifth and
    // level 0 the first. The list must not be empty, since clamp needs an upper bound of at least
    // 1.
    addEffect(skill, effect.at("stat"), values.at(std::clamp<int>(level, 1, values.size()) - 1));
  }
  return skill;
}

Team partyOf(const Role& role, const std::vector<Guid>& pets, const Tables& tables) {
  Team party{Team::Kind::Party, {fighterOf(role, tables)}};
  for (const Guid& guid : pets) {
    // A guid that the role doesn't own just makes the party shorter.
    if (const Pet* pet = role.findPet(guid)) party.members.push_back(fighterOf(*pet, role, tables));
  }
  return party;
}

Team partyOf(const Role& role, std::initializer_list<Guid> pets, const Tables& tables) {
  // The explicit vector selects the other overload; passing `pets` on as it is would call this one
  // again.
  return partyOf(role, std::vector<Guid>(pets), tables);
}

Team partyOf(const Role& role, const Tables& tables) {
  // The order matters: the first pet found takes the field and the second waits.
  return partyOf(role, {role.onfightpet1, role.onfightpet2}, tables);
}

}  // namespace vaxo::server::fight
