#include "server/wilds/beasts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "server/core/refusal.h"
#include "server/fight/lineup.h"
#include "server/model/experience.h"
#include "server/model/pet_skills.h"

namespace vaxo::server {

namespace {

// Powers for each point of the combat power that a role should have. The life of a pack is shared
// among its usual number of beasts, so that a fight takes about as long on every map.
constexpr Powers kPackPowers{0.5, 0.052, 0.04, 0.03};
constexpr Powers kBossPowers{1.2, 0.11, 0.05, 0.045};

/// Beasts count as this many levels higher, so that those of one map don't differ too much.
constexpr double kHeadStart = 5;

/// The grade value by which a boss's skills are chosen: all but the rarest are open to it.
constexpr int kBossGrade = 2100;
constexpr int kLevelsPerBossSkill = 40;
constexpr int kLevelsPerSkillLevel = 20;

struct King {
  const char* name;
  int species;
  double power;
};

constexpr std::array<King, 5> kKings{{{"地之精灵王", 20046, 12000},
                                      {"水之精灵王", 20047, 14000},
                                      {"风之精灵王", 20048, 16000},
                                      {"火之精灵王", 20049, 18000},
                                      {"黑暗精灵王", 20050, 20000}}};

fight::Fighter beast(const PetTemplate& kind, int level, const Powers& powers) {
  const double seasoning = level / 20.0;
  return {.name = kind.name,
          .appearance = {.level = level, .species = kind.qzid},
          .stats = {.powers = powers.rounded(),
                    .hit = seasoning,
                    .dod = seasoning,
                    .cri = seasoning,
                    .tou = seasoning,
                    .elements = kind.elements}};
}

fight::Team boss(const std::string& name, int species, int level, double power,
                 const Tables& tables) {
  fight::Fighter fighter = beast(tables.pet(species), level, kBossPowers * power);
  fighter.name = name;
  for (const int qzid : skillsOpenTo(species, kBossGrade, tables)) {
    if (std::ssize(fighter.skills) >= level / kLevelsPerBossSkill) break;
    fighter.skills.push_back(fight::skillOf(qzid, level / kLevelsPerSkillLevel, tables));
  }
  return {.members = {fighter}};
}

}  // namespace

std::vector<int> rollEncounter(const MapTemplate& map, Dice& dice) {
  std::vector<int> levels(dice.between(map.leastBeasts, map.mostBeasts));
  for (int& level : levels) level = dice.between(map.minLevel, map.maxLevel);
  return levels;
}

fight::Team packOf(const MapTemplate& map, const std::vector<int>& levels, const Tables& tables,
                   Dice& dice) {
  fight::Team pack;
  for (const int level : levels) {
    const double power = map.recommendedPower * (level + kHeadStart) / (map.maxLevel + kHeadStart);
    Powers powers = kPackPowers * power;
    powers.hp /= (map.leastBeasts + map.mostBeasts) / 2.0;
    pack.members.push_back(beast(tables.pet(dice.pick(map.pets)), level, powers));
  }
  return pack;
}

fight::Team bossOf(const MapTemplate& map, const Tables& tables) {
  const Json& row = tables.row("MAP", map.id);
  require(row.contains("BOSS"), "这张地图没有首领");
  return boss(row["BOSS"].at("NAME"), row["BOSS"].at("QZID"), map.maxLevel, map.recommendedPower,
              tables);
}

fight::Team eventBoss(const std::string& name, int species, int level, double power,
                      const Tables& tables) {
  return boss(name, species, level, power, tables);
}

fight::Team spiritKing(int rebirths, const Tables& tables) {
  const King& king = kKings.at(rebirths);
  return boss(king.name, king.species, kFullLevel, king.power, tables);
}

}  // namespace vaxo::server
