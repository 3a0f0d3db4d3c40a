#pragma once

/// The tags of the battle screen's nodes, but for those of the fighters' slots.
namespace vaxo::battle_tag {

inline constexpr int battle_bg = 3043;
inline constexpr int title_bg = 113568;
inline constexpr int map_name = 113570;

/// The strips above and below the log.
inline constexpr int up_node = 65428;
inline constexpr int down_node = 5776;

inline constexpr int changemap_btn = 4714;
inline constexpr int quickf_btn = 4716;
inline constexpr int battleinfo_btn = 65438;
inline constexpr int catchpet_btn = 65437;
inline constexpr int skipvip_btn = 266402;
inline constexpr int chat_btn = 4717;
inline constexpr int setup_btn = 4718;

inline constexpr int reminderquickfight = 35643;
inline constexpr int reminderchangemap = 35642;
inline constexpr int remindercatchpet = 76763;

inline constexpr int hunt_name = 5826;
inline constexpr int time_bar = 65435;

inline constexpr int map_info = 62865;
inline constexpr int petNum = 65409;
inline constexpr int petCdTime = 65422;
inline constexpr int LevelUp_Time = 65395;
inline constexpr int Map_Level = 65377;
inline constexpr int Map_WinRate = 62872;
inline constexpr int Player_Lucky = 65383;
inline constexpr int Player_Exp = 65401;
inline constexpr int Map_Exp = 65389;

}  // namespace vaxo::battle_tag
