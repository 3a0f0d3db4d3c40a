/*
 * Holds the prices, element names, balance text and name checks of the reset and rename dialogs.
 * It depends on its arguments and constant tables, and leaves showing a refusal to the caller.
 */
#include "app/pages/growth/reset_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "app/config/text_helpers.h"

namespace vaxo {
namespace {

// The server charges the same.
constexpr int kFirstElementReset = 2000;
constexpr int kDearestElementReset = 10000;
constexpr int kFirstTalentReset = 1000;
constexpr int kDearestTalentReset = 5000;

constexpr std::int64_t kTenThousand = 10000;
constexpr int kLongestName = 6;

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kElementNames{{
    {"npoe", "地属性精灵"},
    {"npoo", "水属性精灵"},
    {"npof", "火属性精灵"},
    {"npow", "风属性精灵"},
}};

int risingPrice(int first, int dearest, int resetsSoFar) {
  // The price grows by its first amount with each reset until the cap. Elements cost 2000, 4000,
  // 6000, 8000 and then 10000 from the fourth reset on; talents go from 1000 to 5000 in the same
  // steps.
  return std::clamp(first + first * resetsSoFar, first, dearest);
}

}  // namespace

int elementResetPrice(int resetsSoFar) {
  return risingPrice(kFirstElementReset, kDearestElementReset, resetsSoFar);
}

int talentResetPrice(int resetsSoFar) {
  return risingPrice(kFirstTalentReset, kDearestTalentReset, resetsSoFar);
}

std::string_view elementName(std::string_view key) {
  const auto found =
      std::ranges::find(kElementNames, key, &std::pair<std::string_view, std::string_view>::first);
  return found == kElementNames.end() ? std::string_view() : found->second;
}

std::string balanceText(std::int64_t balance) {
  if (balance < kTenThousand) return fmt::format("x{}", balance);
  // The division drops the rest, so 129999 shows as "x12W".
  return fmt::format("x{}W", balance / kTenThousand);
}

std::optional<NameRefusal> refusalOfNewName(std::string_view name, NameOwner owner) {
  const bool role = owner == NameOwner::kRole;
  // The first check that fails decides the message, so the order is visible to players: a name
  // that is too long and holds a space is refused for its length.
  if (name.empty()) {
    return NameRefusal{role ? "角色名不能空,请重新输入" : "宠物名不能空,请重新输入",
                       APP_NOTIC_YELLO};
  }
  // The limit applies to what charlen counts, not to the bytes of the string.
  const int length = charlen(name);
  if (length > kLongestName || length < 1) {
    return NameRefusal{role ? "角色名字长度为 1~6" : "宠物名字长度为 1~6", APP_NOTIC_YELLO};
  }
  if (name.find(' ') != name.npos) {
    return NameRefusal{role ? "角色名字不能包含空格" : "宠物名字不能包含空格", APP_NOTIC_RED};
  }
  // Outside the checks that players know, but a name must not carry a line break or a tab.
  if (std::ranges::any_of(name, [](unsigned char c) { return c < ' ' || c == 0x7f; })) {
    return NameRefusal{role ? "角色名字不能包含特殊字符" : "宠物名字不能包含特殊字符",
                       APP_NOTIC_RED};
  }
  if (findSensitiveWord(name)) {
    return NameRefusal{role ? "角色名字包含敏感词汇" : "宠物名字包含敏感词汇", APP_NOTIC_RED};
  }
  return std::nullopt;
}

}  // namespace vaxo
