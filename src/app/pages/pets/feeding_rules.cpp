/*
 * Works out the numbers and texts of pet feeding from the table below and the pet passed in. A
 * magatama kind leads through `stoneField` to one counter of the pet, which `fedCount` reads and
 * `addFed` raises. For meat, `previewExp` walks the level requirements into an `ExpPreview`, which
 * `expText` and `expPercent` turn into label and bar against a full level that the caller
 * supplies.
 */
#include "app/pages/pets/feeding_rules.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"

namespace vaxo::feeding {
namespace {

constexpr int kMeatFullLevel = 140;

// Must stay sorted by `lv`, because `bandOf` takes the first match: level 10 passes the wall at 9
// and gets the one at 19.
constexpr std::array<MagatamaBand, 12> MMLVUPINFO{{
    {9, item::kMagatamaYue, "岳之勾玉", 50, 100},
    {19, item::kMagatamaTao, "涛之勾玉", 50, 100},
    {29, item::kMagatamaYan, "炎之勾玉", 50, 100},
    {39, item::kMagatamaLan, "岚之勾玉", 50, 100},
    {49, item::kMagatamaYue, "岳之勾玉", 150, 300},
    {59, item::kMagatamaTao, "涛之勾玉", 150, 300},
    {69, item::kMagatamaYan, "炎之勾玉", 150, 300},
    {79, item::kMagatamaLan, "岚之勾玉", 150, 300},
    {89, item::kMagatamaYue, "岳之勾玉", 300, 600},
    {99, item::kMagatamaTao, "涛之勾玉", 300, 600},
    {109, item::kMagatamaYan, "炎之勾玉", 300, 600},
    {119, item::kMagatamaLan, "岚之勾玉", 300, 600},
}};

/// `STONEPARAM`: the field of a pet that counts each kind.
int Pet::*stoneField(int token) {
  switch (token) {
    case item::kMagatamaYue:
      return &Pet::estone;
    case item::kMagatamaTao:
      return &Pet::ostone;
    case item::kMagatamaYan:
      return &Pet::fstone;
    case item::kMagatamaLan:
      return &Pet::wstone;
    default:
      return nullptr;
  }
}

}  // namespace

const MagatamaBand& bandOf(int level) {
  const auto band = std::ranges::find_if(
      MMLVUPINFO, [level](const MagatamaBand& each) { return each.lv >= level; });
  return band == MMLVUPINFO.end() ? MMLVUPINFO.front() : *band;
}

int fedCount(const Pet& pet, int token) {
  const auto field = stoneField(token);
  // A kind without a counter counts as none fed.
  return field ? pet.*field : 0;
}

void addFed(Pet& pet, int token, int count) {
  if (const auto field = stoneField(token)) pet.*field += count;
}

std::string TRAINMMRULE() {
  std::string rule =
      "玛蕾菲雅需要喂养勾玉来打破她的等级及成长限制，勾玉喂养数量会影响到玛蕾菲雅以后的属性成长哦！"
      "（玛蕾菲雅满级为120级）\n"
      "玛蕾菲雅120级后，你可以携带它前往精灵废墟地图挑战BOSS，成功后玛蕾菲雅进化成功，"
      "进化成功的玛蕾菲雅可以辅助其他满级宠物转生\n"
      "最少和最多喂养数量如下:";
  for (const MagatamaBand& band : MMLVUPINFO) {
    rule += fmt::format("\n{}级升至{}级—{}-{}个{}", band.lv, band.lv + 1, band.min, band.max,
                        band.name);
  }
  return rule + ".";
}

int meatMaxLevel(int qzid) {
  return qzid == MMPETQZID || qzid == MMRBPETQZID ? kSpecialPetFullLevel : kMeatFullLevel;
}

int shownMaxLevel(int qzid) { return qzid == MMPETQZID ? kSpecialPetFullLevel : kMeatFullLevel; }

ExpPreview previewExp(const Pet& pet, std::int64_t pending,
                      const std::vector<std::int64_t>& cache) {
  ExpPreview preview{pet.level, pet.exp, pet.nxtexp};
  if (pending <= 0 || pet.level >= kMeatFullLevel) return preview;

  std::int64_t total = pet.exp + pending;
  preview.exp = total;
  if (pet.nxtexp > total) return preview;
  // Entry 0 belongs to level 1, so a pet at level 0 starts there, not at index -1. At level 5 with
  // a total of 550 and needs of 200 and 400, the walk pays 200 and stops at level 6 with 350/400.
  for (int level = std::max(pet.level, 1); level < kMeatFullLevel; ++level) {
    const auto index = static_cast<std::size_t>(level - 1);
    preview.level = level;
    if (index >= cache.size()) {
      // Without the table's entry the rest can't be told, so the bar stops full.
      preview.need = total;
      break;
    }
    // An exact match doesn't raise the level: 300 against 300 stays as a full bar.
    if (total - cache[index] <= 0) {
      preview.need = cache[index];
      break;
    }
    total -= cache[index];
    // The loop never reaches 140 itself, so paying for level 139 sets it here.
    if (level == kMeatFullLevel - 1) preview.level = kMeatFullLevel;
  }
  preview.exp = total;
  return preview;
}

std::string expText(const ExpPreview& preview, int maxLevel) {
  if (preview.level >= maxLevel || preview.need <= 1) return "宠物已满级";
  return fmt::format("经验: {}/{}", preview.exp, preview.need);
}

double expPercent(const ExpPreview& preview, const Pet& pet, int maxLevel) {
  // Testing the requirement first also keeps a zero out of the division below.
  if (pet.level >= maxLevel || preview.need <= 1) return 100;
  const double percent = static_cast<double>(preview.exp) * 100 / static_cast<double>(preview.need);
  return percent > 100 || percent < 0 ? 100 : percent;
}

}  // namespace vaxo::feeding
