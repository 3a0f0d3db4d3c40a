#include "app/pages/activities/vip_levels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <fmt/core.h>

#include "app/config/config.h"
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

struct RewardColumn {
  const char* name;
  const char* unit;
};

constexpr RewardColumn kColumns[] = {
    {"炎之圣石", "个"}, {"火种", "个"},     {"来吉币", "个"},   {"石币", "个"},
    {"钻石", "颗"},     {"强化灵石", "颗"}, {"神器灵石", "颗"}, {"守护之翼", "个"},
    {"骑证碎片", "个"}, {"野性兽魂", "个"},
};

/// 0 for an item that the level doesn't list.
constexpr int kRewards[kHighestVip][std::size(kColumns)] = {
    {1, 100, 0, 10000, 50, 1, 0, 0, 0, 0},         {2, 200, 0, 20000, 60, 2, 0, 0, 0, 0},
    {3, 300, 0, 30000, 70, 3, 0, 0, 0, 0},         {4, 400, 1, 33000, 80, 4, 1, 0, 0, 0},
    {5, 500, 1, 36000, 90, 5, 1, 0, 0, 0},         {5, 600, 2, 50000, 100, 6, 2, 1, 10, 100},
    {5, 700, 2, 100000, 110, 7, 2, 1, 11, 110},    {6, 800, 2, 130000, 120, 8, 3, 1, 12, 120},
    {6, 900, 2, 160000, 130, 9, 4, 2, 13, 130},    {6, 1000, 3, 200000, 140, 10, 5, 2, 14, 140},
    {7, 1100, 3, 200000, 150, 11, 6, 2, 15, 150},  {7, 1200, 3, 200000, 160, 12, 7, 2, 16, 160},
    {7, 1300, 3, 200000, 170, 13, 8, 2, 17, 170},  {8, 1400, 3, 200000, 180, 14, 9, 3, 18, 180},
    {8, 1500, 4, 200000, 200, 15, 10, 3, 20, 200},
};

int indexOf(int level) { return std::clamp(level, 1, kHighestVip) - 1; }

}  // namespace

std::string PRIVILEGE(int level) {
  const Privileges& p = kPrivileges[indexOf(level)];
  std::string text = fmt::format(" 挂机经验+{0}%- 挂机金钱+{0}%", p.idle);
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
  std::string text;
  const auto& counts = kRewards[indexOf(level)];
  for (std::size_t i = 0; i < std::size(counts); ++i) {
    if (counts[i] == 0) continue;
    if (!text.empty()) text += "-";
    text += fmt::format(" [{}] x {}{}", kColumns[i].name, counts[i], kColumns[i].unit);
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
  const int level = std::min(std::clamp(vip, 0, kHighestVip) + 1, kHighestVip);
  return static_cast<std::size_t>(level) <= exp.size() ? exp[level - 1] : 0;
}

double vipPercent(std::int64_t recharge, int target) {
  if (target <= 0) return 100;
  const double percent = static_cast<double>(recharge) / target * 100;
  return percent < 0 || percent >= 100 ? 100 : percent;
}

}  // namespace vaxo
