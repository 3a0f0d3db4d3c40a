/*
 * Counts how many worn pieces belong to each of three suits and turns the counts into the text
 * that tells the player which effects are active. calcBuffEquip fills a SuitCounts from the
 * player's slots, and givesBuff and EQUIPSUITINFO work from those counts alone. The texts are
 * string literals, so the returned views stay valid after the call.
 */
#include "app/pages/equipment/suits.h"

#include <algorithm>

#include "app/model/player.h"

namespace vaxo {
namespace {

constexpr int kHalfSuit = 4;

constexpr std::string_view aNormal =
    "神圣套装已齐，你现在已享有【御风（敏捷提升10%）】【鼓舞（伤害提升10%）】增益效果，"
    "快去战场大展身手吧！";
constexpr std::string_view aBright =
    "光明精灵王套装已齐，"
    "你现在已享有【源泉（回复提升6%）】【责罚（反弹30%所有伤害）】增益效果，"
    "是时候去战个痛快了！";
constexpr std::string_view aDark =
    "黑暗精灵王套装已齐，"
    "你现在已享有【夺取（吸血增加15%）】【碎甲（无视对方20%防御）】增益效果，"
    "战！战！战！";
constexpr std::string_view NormalDark =
    "身披半套神圣套装及半套黑暗精灵王套装，"
    "你已享有【神圣-御风（敏捷提升10%）】【黑暗-夺取（吸血增加15%）】!\n"
    "整套神圣套装还可享有【鼓舞（伤害提升10%）】增益效果，"
    "整套黑暗精灵王套装还可享有【碎甲（无视对方20%防御）】增益效果哦！";
constexpr std::string_view NormalBright =
    "身披半套神圣套装及半套光明精灵王套装，"
    "你已享有【神圣-御风（敏捷提升10%）】【光明-源泉（回复提升6%）】!\n"
    "整套神圣套装还可享有【鼓舞（伤害提升10%）】增益效果，"
    "整套光明精灵王套装还可享有【责罚（反弹30%所有伤害）】增益效果哦！";
constexpr std::string_view DarkBright =
    "身披半套光明精灵王套装及半套黑暗精灵王套装，"
    "你已享有【光明-源泉（回复提升6%）】【黑暗-夺取（吸血增加15%）】!\n"
    "整套光明精灵王套装还可享有【责罚（反弹30%所有伤害）】增益效果，"
    "整套黑暗精灵王套装还可享有【碎甲（无视对方20%防御）】增益效果哦！";
constexpr std::string_view hNormal =
    "虽然只是半套神圣套装，但你现在已享有【御风（敏捷提升10%）】，"
    "整套备齐还可享有【鼓舞（伤害提升10%）】增益效果，加把劲啊，小伙！";
constexpr std::string_view hDark =
    "虽然只是半套黑暗精灵王套装，但你现在已享有【夺取（吸血增加15%）】，"
    "整套备齐还可享有【碎甲（无视对方20%防御）】增益效果，加把劲啊，小伙！";
constexpr std::string_view hBright =
    "虽然只是半套光明精灵王套装，但你现在已享有【源泉（回复提升6%）】，"
    "整套备齐还可享有【责罚（反弹30%所有伤害）】增益效果，加把劲啊，小伙！";

}  // namespace

bool SuitCounts::givesBuff() const { return std::max({normal, bright, dark}) >= kHalfSuit; }

// Slots are numbered from 1 and an empty one is skipped. Each comparison adds 0 or 1, so a piece
// whose suit is none of the three constants counts nowhere.
SuitCounts calcBuffEquip(const Player& player) {
  SuitCounts worn;
  for (int slot = 1; slot <= kEquipSlots; ++slot) {
    const Equipment* piece = player.wornIn(slot);
    if (!piece) continue;
    worn.normal += piece->suit == kHolySuit;
    worn.bright += piece->suit == kBrightSuit;
    worn.dark += piece->suit == kDarkSuit;
  }
  return worn;
}

// Full sets are tested first because they also reach kHalfSuit and would otherwise get a half-suit
// text. Pairs come before single halves for the same reason: 4 normal and 4 dark pieces give
// NormalDark, not hNormal.
std::string_view EQUIPSUITINFO(const SuitCounts& worn) {
  if (worn.normal >= kEquipSlots) return aNormal;
  if (worn.bright >= kEquipSlots) return aBright;
  if (worn.dark >= kEquipSlots) return aDark;

  const bool normal = worn.normal >= kHalfSuit;
  const bool bright = worn.bright >= kHalfSuit;
  const bool dark = worn.dark >= kHalfSuit;
  if (normal && dark) return NormalDark;
  if (normal && bright) return NormalBright;
  if (bright && dark) return DarkBright;
  if (normal) return hNormal;
  if (dark) return hDark;
  if (bright) return hBright;
  return {};
}

}  // namespace vaxo
