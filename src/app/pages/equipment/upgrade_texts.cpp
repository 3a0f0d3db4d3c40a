/*
 * Builds the wording of the upgrade dialogs and holds the small rules behind it: luck words, stat
 * lines, shortages, outcomes and suit stages. The functions work from their arguments and constant
 * tables, touching neither screen nor player. A dialog can ask intensifyShortage for what is
 * missing and pass the bracketed name to shortageQuestion.
 */
#include "app/pages/equipment/upgrade_texts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "app/model/answers.h"
#include "app/model/equipment.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

constexpr std::size_t kStatLines = 3;
constexpr std::size_t kGodLines = 2;
constexpr int kHolyMaterials = 40;
constexpr int kKingMaterials = 50;

// The order matters: currentStatLines pairs these entries by index with its own values, and
// previewStatLines falls back on it for equal values.
constexpr std::pair<const char*, const char*> kStats[] = {
    {"hp", "生命值"}, {"att", "攻击力"}, {"def", "防御力"}, {"dex", "敏捷力"}};

// When a piece has more than kGodLines of these, the earlier entries win.
constexpr std::pair<const char*, const char*> kGodAttributes[] = {
    {"vam", "吸血"},      {"rec", "恢复"},  {"luk", "幸运"},  {"exic", "金钱"},
    {"excp", "暴击伤害"}, {"exad", "伤害"}, {"exdr", "减伤"}, {"exexp", "经验"}};

// Resizes only when there are too many lines, since resize would otherwise pad a short list with
// empty ones.
std::vector<std::string> firstOf(std::vector<std::string> lines, std::size_t count) {
  if (lines.size() > count) lines.resize(count);
  return lines;
}

}  // namespace

// The bounds are tested from high to low and each is inclusive, so 70 gives "中吉" and 34.9 falls
// through to "凶".
std::string_view luckWord(double rate) {
  if (rate >= 80) return "大吉";
  if (rate >= 70) return "中吉";
  if (rate >= 50) return "小吉";
  if (rate >= 35) return "吉";
  if (rate >= 28) return "凶";
  if (rate >= 0) return "大凶";
  return {};
}

// Keeps the table's order and leaves out zeros. Fractions are cut towards zero, so 12.7 shows as
// +12 and -3.5 as -3. The minus sign comes with the number, so only a plus is added. If all four
// stats are present, the last one, agility, is dropped.
std::vector<std::string> currentStatLines(const Equipment& piece) {
  const double values[] = {piece.hp, piece.att, piece.def, piece.dex};
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    if (values[i] == 0) continue;
    lines.push_back(fmt::format("{} {}{}", kStats[i].second, values[i] > 0 ? "+" : "",
                                wholePart(std::trunc(values[i]))));
  }
  return firstOf(std::move(lines), kStatLines);
}

std::vector<std::string> previewStatLines(const Json& equip) {
  std::vector<std::pair<double, const char*>> present;
  for (const auto& [key, label] : kStats) {
    const std::optional<double> value = equip[key].number();
    if (value && *value != 0) present.emplace_back(*value, label);
  }
  // Sorts before the cut to three, so the smallest value is the one lost. Life 5, attack 12,
  // defence 12 and agility 3 give attack, defence, life: the stable sort keeps equal values in
  // table order. Negative values come last.
  std::ranges::stable_sort(present, std::greater<>(), &std::pair<double, const char*>::first);

  std::vector<std::string> lines;
  for (const auto& [value, label] : present) {
    lines.push_back(fmt::format("{} {}{}", label, value >= 0 ? "+" : "", numberText(value)));
  }
  return firstOf(std::move(lines), kStatLines);
}

std::vector<std::string> previewGodLines(const Json& equip) {
  std::vector<std::string> lines;
  for (const auto& [key, label] : kGodAttributes) {
    const std::optional<double> value = equip[key].number();
    // A missing, non-numeric or zero attribute takes up none of the two lines.
    if (!value || *value == 0) continue;
    lines.push_back(fmt::format("{} {}{}%", label, *value > 0 ? "+" : "", numberText(*value)));
  }
  return firstOf(std::move(lines), kGodLines);
}

std::string intensifyQuestion(Protection kind, const IntensifyCosts& costs, const std::string& name,
                              int strengthlevel, const IntensifyHoldings& held) {
  // These fragments go in just before a closing bracket of the template, so each begins by closing
  // the previous item and leaves its own open. With 5 stones and 2 wings the text reads
  // "［强化灵石x5］", then "［守护之翼x2］" on the next line. For other kinds both stay empty and the template
  // closes by itself.
  std::string wings;
  std::string wingsLeft;
  if (kind == Protection::kSave) {
    wings = fmt::format("］\n［守护之翼x{}", costs.wing);
    wingsLeft = fmt::format(")\n(剩余守护之翼:{}", held.wings);
  } else if (kind == Protection::kGold) {
    wings = fmt::format("］\n［黄金之翼x{}", costs.gold);
    wingsLeft = fmt::format(")\n(剩余黄金之翼:{}", held.golden);
  }
  return fmt::format(
      "你确定使用\n［石币x{}］［强化灵石x{}{}］\n强化［{}＋{}］装备吗?\n\n(剩余石币:{})\n"
      "(剩余强化灵石:{}{})",
      costs.money, costs.stone, wings, name, strengthlevel, held.scoin, held.stones, wingsLeft);
}

// Holding exactly the cost is enough. Wings are tested only for the kind that spends them, and
// nullopt means that nothing is short.
std::optional<std::string_view> intensifyShortage(Protection kind, const IntensifyCosts& costs,
                                                  const IntensifyHoldings& held) {
  if (held.scoin < costs.money) return "［石币］";
  if (held.stones < costs.stone) return "［强化灵石］";
  if (kind == Protection::kSave && held.wings < costs.wing) return "［守护之翼］";
  if (kind == Protection::kGold && held.golden < costs.gold) return "［黄金之翼］";
  return std::nullopt;
}

// The levels decide the outcome; the answer is read only when the level stayed the same, to say
// how many wings were spent.
NoticeLine intensifyOutcome(Protection kind, int before, int after, const Json& answer) {
  if (after < before) return {fmt::format("强化失败,装备掉级为{}级!", after), NoticeColor::RED};
  if (after > before) return {fmt::format("强化成功,装备升级为{}级!", after), NoticeColor::YELLOW};
  if (kind == Protection::kGold) {
    return {fmt::format("强化失败，黄金之翼-{}", amountOf(answer["gold"])), NoticeColor::YELLOW};
  }
  return {fmt::format("强化失败，守护之翼-{}", amountOf(answer["wing"])), NoticeColor::YELLOW};
}

std::string godLevelQuestion(std::int64_t money, std::int64_t stone, const std::string& name,
                             int nextLevel, std::int64_t scoin, std::int64_t stones) {
  return fmt::format(
      "你确定使用\n［石币x{}］［神器灵石x{}］\n将［{}］神器属性提升至{}级吗?\n\n(剩余石币:{})\n"
      "(剩余神器灵石:{})",
      money, stone, name, nextLevel, scoin, stones);
}

// The source's strengthening level is named only when that level is what moves; for god attributes
// the name stands alone.
std::string inheritQuestion(bool god, std::int64_t money, const Equipment& from,
                            const Equipment& to, std::int64_t scoin) {
  const std::string source = god ? from.name : fmt::format("{}+{}", from.name, from.strengthlevel);
  return fmt::format("你确定使用［石币x{}］将\n［{}］{}\n［{}］吗？\n(剩余石币:{})", money, source,
                     god ? "的神器属性移到" : "的强化等级移到", to.name, scoin);
}

std::string shortageQuestion(std::string_view bracketedName) {
  return fmt::format("你的{}不足，是否前往商城购买？", bracketedName);
}

// The stage stands for the upgrade that comes next. A piece of suit 1 is at kKing, for which
// suitMaterialCount gives 50; suits 2 and above are final and need 0.
SuitStage suitStage(int suit) {
  if (suit <= 0) return SuitStage::kNormal;
  if (suit == 1) return SuitStage::kKing;
  return SuitStage::kFinal;
}

int suitMaterialCount(SuitStage stage) {
  if (stage == SuitStage::kNormal) return kHolyMaterials;
  if (stage == SuitStage::kKing) return kKingMaterials;
  return 0;
}

// Suits 2 and 3 share a stage but have different effects, so this goes by the suit number; unknown
// numbers above 3 get the general line.
std::string_view suitIntro(int suit) {
  if (suit <= 0) {
    return "140级装备可升级为神圣装备,穿戴4件神圣装备享有效果御风：敏捷提升10%;"
           "穿戴一套神圣装备享有效果御风、鼓舞：敏捷提升10%、伤害提升10%";
  }
  if (suit == 1) {
    return "神圣系列装备可升级为光明或黑暗精灵王装备!"
           "升级光明或黑暗精灵王套装有一定几率失败并消耗升级材料!";
  }
  if (suit == 2) {
    return "穿戴4件光明精灵王装备享有效果源泉：增加6%回复;"
           "穿戴一整套光明精灵王装备享有效果源泉、责罚： 增加6%回复、将所受伤害30%反弹对方!!!";
  }
  if (suit == 3) {
    return "穿戴4件黑暗精灵王装备享有效果夺取：增加15%吸血;"
           "穿戴一整套黑暗精灵王装备享有效果夺取、碎甲： 增加15%吸血、无视对方20%防御!!!";
  }
  return "快来升级套装吧！！！";
}

std::string suitQuestion(const std::string& materials, const std::string& pieceName,
                         std::string_view suitName) {
  std::string question = fmt::format("你是否确认花费{}将您的装备【{}】升级为【{}】系列装备吗？",
                                     materials, pieceName, suitName);
  // The name must match the one in kSuitUpgrades exactly, or the holy upgrade would also warn of a
  // chance to fail.
  if (suitName != "神圣套装") question += "(有一定的失败几率...)";
  return question;
}

}  // namespace vaxo
