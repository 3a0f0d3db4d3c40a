#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows of the static tables. Fields are named after their columns in content/tables; one that
// a row lacks is 0 or empty unless another default is given here.
namespace vaxo {

/// A template's `TYPE`, which also chooses the folder of its icon.
enum class ItemType { Untyped = 0, Equipment = 1, Pet = 2, Property = 3 };

/// A row of `QZDB`: what every item id has.
struct ItemTemplate {
  std::string NAME;
  ItemType TYPE = ItemType::Untyped;
  /// A file name; `QZManager::getImageByQZ` gives the whole path.
  std::string ICONIMAGE;
  std::string ANIMATIONFOLDER;
  int SKININDEX = 0;
  /// The experience that a feeding item gives.
  std::int64_t EXP = 0;
};

struct MapRow {
  int MAPID = 0;
  std::string MAPNAME;
  std::string MAPISLANDNAME;
  /// The backdrop's file name, which is also the key of the island's music.
  std::string MAPISLANDICON;
  /// The mark that opens the map.
  int UNLOCKMAP = 0;
  /// The mark that a role owns once it has beaten the map's boss.
  int UNFIGHTTAG = 0;
  /// Seconds that one fight takes.
  int MAXTIME = 0;
  int MINLEVEL = 0;
  int MAXLEVEL = 0;
  int MINMOBCOUNT = 0;
  int MAXMOBCOUNT = 0;
  std::int64_t RECOMMENDEDPOWER = 0;
  /// The template ids of the pets that can be caught here.
  std::vector<int> PETS;
};

struct LearnableSkill {
  int QZID = 0;
  /// The growth value (`gradeSource`) that a pet needs for the skill.
  double growth = 0;
};

struct PetRow {
  std::string NAME;
  int PETTYPE = 0;
  int PETSTAR = 0;
  int NPOE = 0;
  int NPOO = 0;
  int NPOF = 0;
  int NPOW = 0;
  /// "#" stands for a line break.
  std::string INTRO;
  std::string ATTSOUND;
  /// The map on which the pet is caught; 0 for none.
  int PETMAP = 0;
  /// The mark that allows riding it; 0 when it can't be ridden, -1 when the table names none.
  int RIDINGTAG = 0;
  std::vector<LearnableSkill> SKILLS;
};

struct EquipmentRow {
  int LEVEL = 0;
  std::string NAME = "unknow";
  int POSITION = 0;
  /// "normal", "bow" or "boomerang".
  std::string MUTILATTACK = "normal";
  int SUIT = 0;
};

/// A riding permit.
struct RidingPetRow {
  std::string NAME;
  /// A file name below `PROPERTY_BASE_PATH`.
  std::string ICONIMAGE;
  std::string INFO;
  int PETQZID = 0;
};

struct SkillEffect {
  std::string name;
  /// Percentages at skill levels 1 to 10.
  std::vector<double> num;
};

struct SkillRow {
  int QZID = 0;
  std::string NAME;
  /// A whole path, like `STRIMAGE`.
  std::string ICONIMAGE;
  /// The lettering that floats from the target.
  std::string STRIMAGE;
  /// Holds "num" once for each entry of `LEVELUP`.
  std::string INFO;
  std::vector<SkillEffect> LEVELUP;
  int CASTLOW = 0;
  int CASTHIGH = 0;
  int MULTIPLE = 1;
  int DURATION = 0;
  bool BUFF = false;
  int SKININDEX = 0;
  int SOUNDTYPE = 1;
};

/// How many of its two cost items it takes to bring a skill to a level.
struct SkillCost {
  int lowcount = 0;
  int highcount = 0;
};

/// The arena's daily reward for a rank.
struct ArenaReward {
  int pop = 0;
  int scoin = 0;
  int dcoin = 0;
};

struct FamilySkillRow {
  int skill = 0;
  std::string name;
  /// "nums" stands for the effect.
  std::string info;
  /// A file name below `ROOT_DIRECTORY`.
  std::string image;
};

struct FamilySkillTable {
  std::vector<FamilySkillRow> survival;
  std::vector<FamilySkillRow> battle;
};

struct FamilyPrivilegeRow {
  int guard = 0;
  std::string name;
  /// "nums" stands for the effect.
  std::string info;
  /// A file name below `ROOT_DIRECTORY`.
  std::string image;
};

struct FamilyPrivilegeTable {
  std::vector<FamilyPrivilegeRow> bright;
  std::vector<FamilyPrivilegeRow> dark;
};

/// `needcount` of item `inqzid` buy the pet `outqzid` through the server's exchange `exc`.
struct PetPieceRow {
  int inqzid = 0;
  int outqzid = 0;
  int needcount = 0;
  std::string exc;
};

/// The armature of a pet with its rider, and the pet's skin in it.
struct RidingSkin {
  std::string path;
  int index = 0;
};

/// A role look's armatures on foot and mounted, and the skin of the mount in the latter.
struct RoleAnimation {
  std::string normal;
  std::string ride;
  int index = 0;
};

}  // namespace vaxo
