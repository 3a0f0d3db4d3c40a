#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/notice.h"
#include "app/model/player_requests.h"
#include "engine/core/json.h"

/// What the upgrade dialogs write: the rules that need no screen.
namespace vaxo {

class Equipment;

/// The word for a luck index; empty below 0.
std::string_view luckWord(double rate);

/// The lines of a piece's life, attack, defence and agility, as in "攻击力 +12", at most three.
std::vector<std::string> currentStatLines(const Equipment& piece);

/// Those of the piece as a preview describes it, largest first, at most three.
std::vector<std::string> previewStatLines(const Json& equip);

/// The god attributes of a previewed piece, as in "吸血 +2%", at most two.
std::vector<std::string> previewGodLines(const Json& equip);

/// What an intensify attempt costs, as the last preview of that piece and level said.
struct IntensifyCosts {
  std::int64_t money = 0;
  std::int64_t stone = 0;
  std::int64_t wing = 0;
  std::int64_t gold = 0;
};

/// What the player holds of what an attempt spends.
struct IntensifyHoldings {
  std::int64_t scoin = 0;
  std::int64_t stones = 0;
  std::int64_t wings = 0;
  std::int64_t golden = 0;
};

std::string intensifyQuestion(Protection kind, const IntensifyCosts& costs, const std::string& name,
                              int strengthlevel, const IntensifyHoldings& held);

/// The bracketed name of the first thing that is short, in the order in which they are tested.
std::optional<std::string_view> intensifyShortage(Protection kind, const IntensifyCosts& costs,
                                                  const IntensifyHoldings& held);

/// The outcome of an attempt, from the level before it and the one after.
NoticeLine intensifyOutcome(Protection kind, int before, int after, const Json& answer);

std::string godLevelQuestion(std::int64_t money, std::int64_t stone, const std::string& name,
                             int nextLevel, std::int64_t scoin, std::int64_t stones);

std::string inheritQuestion(bool god, std::int64_t money, const Equipment& from,
                            const Equipment& to, std::int64_t scoin);

/// "你的［石币］不足，是否前往商城购买？"
std::string shortageQuestion(std::string_view bracketedName);

/// How far a piece's suit has come.
enum class SuitStage { kNormal, kKing, kFinal };

SuitStage suitStage(int suit);
/// How many of each material the next upgrade takes; 0 at the final stage.
int suitMaterialCount(SuitStage stage);
/// The introduction for a piece of that suit.
std::string_view suitIntro(int suit);

/// One of the three upgrade buttons.
struct SuitUpgrade {
  std::string_view uptype;
  std::string_view suitName;
};
inline constexpr std::array<SuitUpgrade, 3> kSuitUpgrades{{
    {"normal", "神圣套装"},
    {"dark", "黑暗精灵王套装"},
    {"bright", "光明精灵王套装"},
}};

/// "【星辰陨铁 x40】" for each material, in order.
std::string suitQuestion(const std::string& materials, const std::string& pieceName,
                         std::string_view suitName);

}  // namespace vaxo
