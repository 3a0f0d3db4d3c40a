/*
 * Sets up the computer-run families and hands out the places in them. Both functions work from the
 * same list of foundings: one turns each row into a family, the other deals residents to the rows
 * by arena rank. Only a row's position ties the two together, because `fidAt` makes the id from
 * it.
 */
#include "server/residents/resident_families.h"

#include <algorithm>
#include <iterator>

namespace vaxo::server {
namespace {

struct Founding {
  const char* name;
  int level;
  const char* fairy;
  const char* manor;
  const char* anno;
};

// Moving or inserting a row changes the ids of the rows behind it and the ranks that join them.
// Rank 1 goes to the first row, so the highest level stands there.
constexpr Founding kFoundings[] = {
    {"星火部落", 8, kBrightFairy, "kmanor_family_fire",
     "欢迎回家！记得每天贡献，我们一起守住火之庄园。"},
    {"暗月之牙", 7, kDarkFairy, "kmanor_family_wind", "月亮升起时，就是我们出猎的时候。"},
    {"碧海渔歌", 6, kBrightFairy, "kmanor_family_ocean", "有鱼一起吃，有浪一起闯。"},
    {"磐石氏族", 5, kDarkFairy, "kmanor_family_earth", "稳如磐石，寸土不让。"},
    {"猛犸远征队", 4, kBrightFairy, kNoManor, "下一座庄园就是我们的！"},
    {"夜枭营地", 3, kDarkFairy, kNoManor, "专收夜猫子，挂机到天亮。"},
    {"椰林小筑", 2, kBrightFairy, kNoManor, "休闲养宠，来去自由。"},
    {"新芽之家", 1, kBrightFairy, kNoManor, "欢迎所有刚上岛的朋友。"},
};
constexpr int kFamilyCount = std::ssize(kFoundings);

constexpr int kMembersEach = 12;
/// The family skills, numbered from 1 in the tables.
constexpr int kSkillCount = 8;
constexpr int kEldersEach = 2;

std::string fidAt(int index) { return std::to_string(index + 1); }

}  // namespace

std::vector<Family> residentFamilies() {
  std::vector<Family> families;
  for (const Founding& founding : kFoundings) {
    Family family{.fid = fidAt(static_cast<int>(families.size())),
                  .name = founding.name,
                  .fairy = founding.fairy,
                  .manor = founding.manor,
                  .anno = founding.anno,
                  .level = founding.level,
                  .money = 1500 * founding.level,
                  .cval = 2000 * (founding.level - 1)};
    family.exp = family.expForNextLevel() * 3 / 5;
    // They have raised each of their skills halfway with their level.
    for (int skill = 1; skill <= kSkillCount; ++skill) family.skills[skill] = founding.level / 2;
    families.push_back(std::move(family));
  }
  return families;
}

void joinResidentFamily(Role& resident, int rank) {
  // Ranks, which start at 1, are dealt round the families like cards: 1 to 8 take seat 0 of each,
  // 9 to 16 take seat 1. Rank 96 gets seat 11 of the last family, and from 97 on a resident joins
  // none.
  const int index = (rank - 1) % kFamilyCount;
  const int seat = (rank - 1) / kFamilyCount;
  if (seat >= kMembersEach) return;

  resident.fid = fidAt(index);
  resident.familyName = kFoundings[index].name;
  auto& membership = resident.features.of<Membership>();
  // Seat 0 leads, seats 1 and 2 are elders, and the others keep the right that a membership starts
  // with.
  if (seat <= kEldersEach) membership.right = seat == 0 ? kLeader : kElder;
  // Every two seats cost one level, down to 1: in the family of level 8, seat 0 has level 8 and
  // seat 11 has 8 - 5 = 3.
  membership.level = std::max(1, kFoundings[index].level - seat / 2);
  // Those of long standing have given the most.
  membership.donate = 100 * kFoundings[index].level * (kMembersEach - seat);
}

}  // namespace vaxo::server
