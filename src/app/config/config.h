#pragma once

#include <string>

namespace vaxo {

inline const std::string VAXO_BUILD = "vaxo";
inline const std::string PATCH_VERSION = "2.32";
/// Above 0 the server link logs the URL of every request.
inline constexpr int DEBUG = 1;

/// The canvas is always this wide; its height follows the screen's shape.
inline constexpr int CONFIG_SCREEN_WIDTH = 640;
inline constexpr int CONFIG_SCREEN_HEIGHT = 960;

inline const std::string CSFONT = "Fonts/UI_Font.TTF";
inline const std::string FILEEXTENDS = ".json";

inline const std::string PAGE_FOLDER_PATH = "VAXO_ALL/";
inline const std::string ROOT_DIRECTORY = "VAXO_ALL/UI_RE/";
inline const std::string PROPERTY_BASE_PATH = "VAXO_ALL/icons/items/";
inline const std::string EQUIPICON_BASE_PATH = "VAXO_ALL/icons/equipment/";
inline const std::string PETICON_BASE_PATH = "VAXO_ALL/icons/pets/";
inline const std::string PET_ARMATURE_BASE_PATH = "animation/pets/";
inline const std::string PLAYER_ANIMATION_BASE_PATH = "animation/roles/";

inline constexpr int kHighestVip = 15;
/// The full scale of a pet's element bars.
inline constexpr int PET_MAX_ELEMENT = 10;
/// The special pet and its reborn form, which several pages treat apart.
inline constexpr int MMPETQZID = 20125;
inline constexpr int MMRBPETQZID = 20225;

/// The sales channel with an account menu and a rating prompt of its own.
inline const std::string kOwnChannelId = "500026";
/// Where the rating entry of the activity hub sends the player.
inline const std::string CONFIG_GAME_APPLINK = "market://details?id=com.vaxo.idle";
/// The server on which app stores review the game.
inline const std::string kReviewServerId = "9990";

}  // namespace vaxo
