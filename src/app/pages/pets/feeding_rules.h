#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/config/item_ids.h"
#include "app/model/pet.h"

// What the feeding page counts and says, apart from the page.
namespace vaxo::feeding {

inline constexpr int kSpecialPetFullLevel = 120;
inline constexpr std::array kMeats{item::kLowMeat, item::kMiddleMeat, item::kHighMeat};

/// One of the special pet's twelve walls: at level `lv` it may be raised to the next once `min`
/// magatama of kind `token` have been fed; the feed-full button tops the kind up to `max`.
struct MagatamaBand {
  int lv = 0;
  int token = 0;
  const char* name = "";
  int min = 0;
  int max = 0;
};

/// The first band whose wall is at or above the level; the first of all above level 119.
const MagatamaBand& bandOf(int level);
/// How many magatama of the kind the pet has been fed.
int fedCount(const Pet& pet, int token);
/// Adds to that count, as the server has.
void addFed(Pet& pet, int token, int count);
/// The rule text of the magatama.
std::string TRAINMMRULE();

/// The level below which meat still works: 120 for both forms of the special pet.
int meatMaxLevel(int qzid);
/// The level that the bar and its label count as full: 120 for the special pet alone.
int shownMaxLevel(int qzid);

/// What the page shows of a pet's experience with the meat not yet sent.
struct ExpPreview {
  int level = 1;
  std::int64_t exp = 0;
  std::int64_t need = 0;
};
/// `cache` holds the experience that each level needs, from level 1 on. The walk stops where it
/// has no entry.
ExpPreview previewExp(const Pet& pet, std::int64_t pending, const std::vector<std::int64_t>& cache);
/// "宠物已满级", or the experience against the requirement.
std::string expText(const ExpPreview& preview, int maxLevel);
/// The bar's percentage: full past either end, when the requirement is 1 or less, and for a pet
/// whose own level is full.
double expPercent(const ExpPreview& preview, const Pet& pet, int maxLevel);

}  // namespace vaxo::feeding
