/*
 * Turns a VIP level into the texts and figures that a page shows. Privileges come from a fixed
 * table here, while daily rewards and recharge thresholds are read from app->qz. Both text
 * builders put "-" between items and vipLines turns each "-" into a line break, so an item's own
 * text must hold none. vipTarget yields the total that vipPercent then measures the recharge
 * against.
 */
#include "app/pages/activities/vip_levels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/config/item_ids.h"
#include "app/my_app.h"

namespace vaxo {
namespace {

/// An allowance that a level no longer limits.
constexpr int u = -1;

struct Privileges {
  int idle;
  int riding;
  int luckyDraws;
  int fastFights;
  int forgeRefreshes;
  int arenaGuards;
  int shopRefreshes;
  int bag;
  int pen;
};

// Row 0 is level 1, with the values in the field order of Privileges. Columns that hold u may be
// printed only through perDay or limit, which know it; idle, riding and luckyDraws are formatted
// directly and so need real numbers.
constexpr Privileges kPrivileges[kHighestVip] = {
    {5, 0, 1, 6, 20, 3, 6, 30, 20},    {10, 0, 2, 8, 30, 4, 8, 40, 25},
    {15, 0, 3, 10, 40, 5, 10, 50, 30}, {20, 0, 4, 12, 45, 6, 12, 60, 35},
    {25, 0, 5, 14, 50, 7, 15, 70, 40}, {30, 2, 6, 16, u, u, u, u, u},
    {32, 4, 7, 20, u, u, u, u, u},     {35, 6, 8, u, u, u, u, u, u},
    {37, 8, 9, u, u, u, u, u, u},      {39, 10, 10, u, u, u, u, u, u},
    {41, 12, 11, u, u, u, u, u, u},    {43, 14, 12, u, u, u, u, u, u},
    {45, 16, 13, u, u, u, u, u, u},    {47, 18, 14, u, u, u, u, u, u},
    {50, 20, 15, u, u, u, u, u, u},
};

constexpr int kRidingFromLevel = 6;
constexpr int kFamilyFreedomFromLevel = 4;

std::string perDay(int count) { return count == u ? "无限制" : fmt::format("{}次/日", count); }
std::string limit(int count) { return count == u ? "无上限" : fmt::format("上限{}格", count); }

/// The things that the daily reward counts in 颗; the others are counted in 个.
bool countedInGrains(int qzid) {
  return qzid == item::kDiamond || qzid == item::kIntensifyStone || qzid == item::kGodStone;
}

// Levels outside the table take the nearest row: 0 gives index 0, and 20 gives 14.
int indexOf(int level) { return std::clamp(level, 1, kHighestVip) - 1; }

}  // namespace

std::string PRIVILEGE(int level) {
  const Privileges& p = kPrivileges[indexOf(level)];
  std::string text = fmt::format(" 挂机经验+{0}%- 挂机金钱+{0}%", p.idle);
  // The first five rows hold 0 here, so the item is left out instead of promising +0%.
  if (level >= kRidingFromLevel) text += fmt::format("- 骑宠属性+{}%", p.riding);
  text += fmt::format("- 来吉VIP抽卡{}{}次/日", p.luckyDraws < 10 ? " " : "", p.luckyDraws);
  text += "- 快速战斗 " + perDay(p.fastFights) + "- 锻造刷新 " + perDay(p.forgeRefreshes) +
          "- 竞技场保护 " + perDay(p.arenaGuards) + "- 商城刷新 " + perDay(p.shopRefreshes) +
          "- 背包拓展 " + limit(p.bag) + "- 兽栏拓展 " + limit(p.pen);
  if (level >= kFamilyFreedomFromLevel) {
    text += "- 解除加入家族最低50级限制- 解除每日贡献最低1500钻石限制";
  }
  return text;
}

std::string VIPGET(int level) {
  const std::vector<Rewards>& levels = app->qz.vipRewards();
  if (levels.empty()) return "";
  std::string text;
  // When there are fewer reward lists than levels, the last list serves the levels beyond it. The
  // empty check above keeps size() - 1 from wrapping round.
  for (const RewardEntry& entry :
       levels[std::min<std::size_t>(indexOf(level), levels.size() - 1)]) {
    if (!text.empty()) text += "-";
    text += fmt::format(" [{}] x {}{}", app->qz.getNameByQZ(entry.QZID), entry.COUNT,
                        countedInGrains(entry.QZID) ? "颗" : "个");
  }
  return text;
}

std::string vipLines(const std::string& text) {
  std::string lines = text;
  std::ranges::replace(lines, '-', '\n');
  return lines;
}

int vipTarget(int vip) {
  const std::vector<int>& exp = app->qz.vipExp();
  // The bar aims at the next level: VIP 5 reads exp[5], the entry of level 6, and VIP 15 stays on
  // its own. A table too short for the level gives 0, which vipPercent shows as a full bar.
  const int level = std::min(std::clamp(vip, 0, kHighestVip) + 1, kHighestVip);
  return static_cast<std::size_t>(level) <= exp.size() ? exp[level - 1] : 0;
}

double vipPercent(std::int64_t recharge, int target) {
  if (target <= 0) return 100;
  // The cast comes first so that the division keeps its fraction: 30 of 120 gives 25, not 0.
  const double percent = static_cast<double>(recharge) / target * 100;
  return percent < 0 || percent >= 100 ? 100 : percent;
}

}  // namespace vaxo
