/*
 * Builds the strings that describe a piece: its name with the strengthening level, its attributes
 * and its suit. The attribute texts are all made in one constructor, and whatever doesn't apply
 * stays an empty string.
 */
#include "app/pages/equipment/piece_texts.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "app/config/pictures.h"
#include "app/model/equipment.h"
#include "app/pages/equipment/suits.h"
#include "engine/core/numbers.h"

namespace vaxo {
namespace {

template <std::size_t kCount>
void takeFirst(std::array<std::string, kCount>& lines, const std::vector<std::string>& texts) {
  // Texts beyond kCount are dropped, and with fewer texts the remaining lines stay empty.
  std::copy_n(texts.begin(), std::min(kCount, texts.size()), lines.begin());
}

}  // namespace

std::string strengthenedName(const Equipment& piece) {
  if (piece.strengthlevel <= 0) return piece.name;
  return fmt::format("{}+{}", piece.name, piece.strengthlevel);
}

AttributeTexts::AttributeTexts(const Equipment& piece) {
  const std::pair<std::string_view, double> base[] = {
      {"生命值", piece.hp}, {"攻击力", piece.att}, {"防御力", piece.def}, {"敏捷力", piece.dex}};
  for (const auto& [name, value] : base) {
    if (value == 0) continue;
    std::string& line = value > 0 ? gains : losses;
    // Only a plus is added, because a negative number brings its own minus. With hp 12.7 and dex
    // -3, `gains` is "生命值 +12" and `losses` is "敏捷力 -3".
    line += fmt::format("{}{} {}{}", line.empty() ? "" : " ", name, value > 0 ? "+" : "",
                        wholePart(std::trunc(value)));
  }

  takeFirst(extras, piece.getSpecAttList());
  takeFirst(god, piece.getGodAttList());

  if (piece.mutilattack == "bow") {
    effects = {"对2个目标造成全额伤害", "命中和吸血减半"};
  } else if (piece.mutilattack == "boomerang") {
    effects = {"对所有目标造成一半伤害", "无法吸血暴击"};
  }
}

std::string suitLine(const Equipment& piece) {
  // The level is tested first, so a piece of level 139 has no line here whatever its suit.
  if (piece.level < kSuitLevel) return {};
  const std::string slot(EQUIPPOS(piece.position));
  if (piece.suit <= 0) return "可升级成为神圣套装";
  if (piece.suit == kHolySuit) return "神圣套装之" + slot;
  if (piece.suit == kBrightSuit) return "光明精灵王套装之" + slot;
  if (piece.suit == kDarkSuit) return "黑暗精灵王套装之" + slot;
  return {};
}

// Goes by the suit alone, without the level test of suitLine.
std::string suitEffectLine(const Equipment& piece) {
  if (piece.suit == kHolySuit) return "套装属性：御风，鼓舞";
  if (piece.suit == kBrightSuit) return "套装属性：源泉，责罚";
  if (piece.suit == kDarkSuit) return "套装属性：夺取，碎甲";
  return {};
}

}  // namespace vaxo
