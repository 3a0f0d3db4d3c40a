/*
 * Builds a pet from a server record and its template, and answers questions about its elements,
 * figure and skills. The constructor settles the QZID first, since the template fields and later
 * getArmature depend on it. Grades and the split factor are worked out once, from the growth value
 * in the record.
 */
#include "app/model/pet.h"

#include <algorithm>

#include "app/config/item_ids.h"
#include "app/model/qz_manager.h"
#include "app/model/record_fields.h"

namespace vaxo {
namespace {

/// The same for every grade.
constexpr int kSplitFactor = 5;

// Must run from high to low, because the first band that is reached wins: 2100 is an "A", 2099 a
// "B". The last band starts at 0, so only a value below 0 falls through.
constexpr std::pair<double, std::string_view> kGradeBands[] = {
    {21000, "S"}, {2100, "A"}, {210, "B"}, {21, "C"}, {0, "D"}};

constexpr RecordField<Pet> kFields[] = {
    {"exp", &Pet::exp},
    {"nxtexp", &Pet::nxtexp},
    {"rein", &Pet::rein},
    {"growthHp", &Pet::growthHp},
    {"growthAtt", &Pet::growthAtt},
    {"growthDef", &Pet::growthDef},
    {"growthDex", &Pet::growthDex},
    {"growthHpEva", &Pet::growthHpEva},
    {"growthAttEva", &Pet::growthAttEva},
    {"growthDefEva", &Pet::growthDefEva},
    {"growthDexEva", &Pet::growthDexEva},
    {"dod", &Pet::dod},
    {"hit", &Pet::hit},
    {"tou", &Pet::tou},
    {"cri", &Pet::cri},
    {"dru", &Pet::dru},
    {"weak", &Pet::weak},
    {"gradeSource", &Pet::gradeSource},
    {"estone", &Pet::estone},
    {"ostone", &Pet::ostone},
    {"fstone", &Pet::fstone},
    {"wstone", &Pet::wstone},
    {"nickname", &Pet::nickname},
};

}  // namespace

GrowthGrade growthGrade(double growth) {
  for (const auto& [least, letter] : kGradeBands) {
    if (growth >= least) return GrowthGrade(letter);
  }
  return {};
}

Pet::Pet(const Json& record) : UserResource(record) {
  readFields(record, kFields, *this);
  skills = readList(record["skills"], [](const Json& guid) { return guid.text().value_or(""); });

  const auto& qz = QZManager::current();
  // The pet's own QZID is replaced, not just the row used here, so that getArmature looks up the
  // fallback pet too.
  if (!qz.getPetInfo(QZID)) QZID = item::kFallbackPet;
  // Used when even the fallback pet has no row.
  const PetRow unknown;
  const PetRow* found = qz.getPetInfo(QZID);
  const PetRow& row = found ? *found : unknown;
  name = nickname.empty() ? row.NAME : nickname;
  petType = row.PETTYPE;
  petStar = row.PETSTAR;
  npoe = row.NPOE;
  npoo = row.NPOO;
  npof = row.NPOF;
  npow = row.NPOW;

  total = growthGrade(gradeSource);
  // A growth value of 0 is still a "D" and so gets the factor; only a negative one leaves 0.
  if (!total.empty()) split = kSplitFactor;
}

std::array<ElementPoints, 4> Pet::getNPList() const {
  std::array<ElementPoints, 4> list{
      {{"npoe", npoe}, {"npoo", npoo}, {"npow", npow}, {"npof", npof}}};
  // Stable, so that equal values keep the order written above: npoe 3, npoo 5, npow 5 and npof 0
  // give npoo, npow, npoe, npof.
  std::ranges::stable_sort(list, std::greater(), &ElementPoints::val);
  return list;
}

std::optional<PetArmature> Pet::getArmature() const {
  const ItemTemplate* row = QZManager::current().getInfoByQZ(QZID);
  if (!row) return std::nullopt;
  return PetArmature{row->ANIMATIONFOLDER, row->SKININDEX};
}

std::vector<int> Pet::getSkills(const SkillBag& learned) const {
  std::vector<int> ids;
  for (const Guid& guid : skills) {
    // The bag is keyed by template id while the pet holds GUIDs, so this has to search through the
    // things.
    const auto skill = std::ranges::find(learned, guid, &Skill::id);
    // An empty GUID is passed over, as it could otherwise match a learned skill that has no id.
    if (!guid.empty() && skill != learned.end()) ids.push_back(skill->QZID);
  }
  return ids;
}

}  // namespace vaxo
