#pragma once

namespace vaxo {

/// Tab pages, under the main scene's menu.
inline constexpr int PAGE_ZORDER = 201;
inline constexpr int MENU_ZORDER = 211;
/// Pop-up pages and message boxes, each of which may add an offset.
inline constexpr int INFO_ZORDER = 221;
inline constexpr int NOTI_ZORDER = 231;
inline constexpr int LOAD_ZORDER = 241;
/// The tutorial mask.
inline constexpr int GUID_ZORDER = 251;

}  // namespace vaxo
