/*
 * Turns values of the model into picture paths, slot names and colours. The paths are put together
 * in picture() from the root directory, a family prefix and a key. Numbers are forced into the
 * range that has a picture, while element, pet slot and pet type keys go into the path as they
 * come.
 */
#include "app/config/pictures.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

namespace vaxo {
namespace {

constexpr int kHighestStrengthenBadge = 20;
constexpr int kGodFrame = 6;

template <class Key>
std::string picture(std::string_view family, const Key& key) {
  return fmt::format("{}{}{}.png", ROOT_DIRECTORY, family, key);
}

}  // namespace

std::string QUALITY_COLOR_FRAME(int entry) {
  return picture("Frame_Quality_", std::clamp(entry, 1, kGodFrame));
}

// A quality counts from 0 and a frame from 1: quality 0 gives frame 1, and 7 ends at frame 6
// through the clamp. Any positive suit takes frame 6, whatever the quality.
std::string getEquipFrame(int quality, int suit) {
  return QUALITY_COLOR_FRAME(suit > 0 ? kGodFrame : quality + 1);
}

std::string EQUIPSTRENGCOUNT(int level) {
  // Two digits, so level 7 gives "Strengthen_07.png"; 0 gives 01 and 35 gives 20.
  return picture("Strengthen_",
                 fmt::format("{:02}", std::clamp(level, 1, kHighestStrengthenBadge)));
}

std::string_view EQUIPPOS(int position) {
  constexpr std::array<std::string_view, 8> kNames = {"左手", "右手", "头部", "身体",
                                                      "鞋子", "戒指", "项链", "护符"};
  return position >= 1 && position <= std::ssize(kNames) ? kNames[position - 1] : "";
}

std::string VIPICON(int level) { return picture("Badge_VIP_", std::clamp(level, 0, kHighestVip)); }

std::string getDialogueVipIcon(int level) {
  // Unlike VIPICON, which stops at the nearest end, a level that is too high drops to 0 here.
  return picture("ICON_V", level >= 0 && level <= kHighestVip ? level : 0);
}

std::string SNPICON(std::string_view element) { return picture("Element_", element); }
std::string ELEMENT_BAR(std::string_view element) { return picture("ElementBar_", element); }
std::string PETSTATEICON(std::string_view slot) { return picture("PetState_", slot); }
std::string PETTYPEICON(std::string_view petType) { return picture("PetType_", petType); }

std::string SQUALITYICON(std::string_view grade) {
  // The size test keeps out an empty grade and longer ones such as "SS", which would otherwise
  // match by their first letter.
  const bool known = grade.size() == 1 && grade.find_first_of("SABCD") == 0;
  return picture("Grade_", known ? grade : "D");
}

Color REIN_TXT_COLOR(int rebirths) {
  constexpr std::array kColors = {Color::rgb(0xfff8e7), Color::rgb(0x8fe388), Color::rgb(0x7cc4ff),
                                  Color::rgb(0xd0a0ff), Color::rgb(0xffb347), Color::rgb(0xff6b5e)};
  return kColors[std::clamp<int>(rebirths, 0, kColors.size() - 1)];
}

}  // namespace vaxo
