#pragma once

#include <string_view>

namespace vaxo {

struct LuckyCardGrade {
  /// The stem of its exchange ids.
  std::string_view key;
  std::string_view name;
  /// Lucky coins for one card.
  int coins = 0;
  std::string_view image;
};

inline constexpr LuckyCardGrade LUCKY_LOW{"LUCKY_LOW", "普通", 1,
                                          "VAXO_ALL/UI_RE/BTN_LuakCard_01.png"};
inline constexpr LuckyCardGrade LUCKY_MID{"LUCKY_MID", "高级", 5,
                                          "VAXO_ALL/UI_RE/BTN_LuakCard_02.png"};
inline constexpr LuckyCardGrade LUCKY_HIGH{"LUCKY_HIGH", "顶级", 10,
                                           "VAXO_ALL/UI_RE/BTN_LuakCard_03.png"};

/// A way to draw.
struct LuckyDraw {
  /// How many are paid for.
  int cards = 0;
  /// Follows the grade's key in the exchange id.
  std::string_view suffix;
  /// It uses one of the day's VIP chances, and brings a second card for free.
  bool vip = false;
};

inline constexpr LuckyDraw kDrawOne{1, ""};
inline constexpr LuckyDraw kDrawTen{10, "_10"};
inline constexpr LuckyDraw kDrawVip{1, "_VIP", true};

}  // namespace vaxo
