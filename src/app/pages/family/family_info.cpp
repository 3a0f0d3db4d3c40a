/*
 * Translates the server's family record into typed fields and picks the pictures and titles that
 * go with them. Each reader of a named value falls back to a fixed choice when the text is missing
 * or unknown, so reading needs no error path. Numbers either get a default or stay absent, and the
 * pages decide what an absent one means.
 */
#include "app/pages/family/family_info.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"

namespace vaxo {
namespace {

// The upper bound for level pictures in levelimage(); raising it needs the matching picture files.
constexpr int kHighestLevel = 10;

GuardEffect readGuardEffect(const Json& json) {
  return {.guard = json["guard"].toInt().value_or(0),
          .cur = json["cur"].number().value_or(0),
          .my = json["my"].number().value_or(0)};
}

}  // namespace

// The server's founder is the elder here, not the leader. A missing or unknown text gives the
// plain member, so it can't grant a leader's buttons.
FamilyRight readFamilyRight(const Json& json) {
  const auto text = json.text();
  if (text == "kfamily_right_leader") return FamilyRight::kLeader;
  return text == "kfamily_right_founder" ? FamilyRight::kElder : FamilyRight::kMember;
}

// Anything but the dark fairy's text, even none at all, counts as bright.
FamilyFairy readFamilyFairy(const Json& json) {
  return json.text() == "kfamily_fairy_dark" ? FamilyFairy::kDark : FamilyFairy::kBright;
}

// An unknown manor reads the same as holding none.
ManorKind readManorKind(const Json& json) {
  const auto text = json.text();
  if (text == "kmanor_family_wind") return ManorKind::kWind;
  if (text == "kmanor_family_fire") return ManorKind::kFire;
  if (text == "kmanor_family_ocean") return ManorKind::kOcean;
  if (text == "kmanor_family_earth") return ManorKind::kEarth;
  return ManorKind::kNone;
}

// Designated initializers must follow the order in which the struct declares its fields, so a new
// field goes in the same place in both.
FamilyInfoRecord FamilyInfoRecord::read(const Json& json) {
  // Tested for being a list further down: an empty list stays present, anything else becomes
  // absent, and the guard panel treats the two differently.
  const Json effects = json["guardeffect"];
  return {
      .fid = json["fid"].text(),
      .name = json["name"].text(),
      .fairy = readFamilyFairy(json["fairy"]),
      .manor = readManorKind(json["manor"]),
      .anno = json["anno"].text(),
      .familylv = json["familylv"].toInt().value_or(1),
      .familyexp = json["familyexp"].integer().value_or(1),
      .familyexpnxt = json["familyexpnxt"].integer().value_or(1),
      .money = json["money"].integer(),
      .cval = json["cval"].integer(),
      .rank = json["rank"].toInt(),
      .chatroom = json["chatroom"].text(),
      .right = readFamilyRight(json["right"]),
      .memberlv = json["memberlv"].toInt(),
      .memberexp = json["memberexp"].integer().value_or(0),
      .memberexpnxt = json["memberexpnxt"].integer().value_or(0),
      .guardeffect =
          effects.isList() ? std::optional(readList(effects, readGuardEffect)) : std::nullopt,
      .donatetime = json["donatetime"].toInt().value_or(0),
      .storeget = json["storeget"].toInt().value_or(0),
      .shopbuy = json["shopbuy"].toInt(),
      .timemanor = json["timemanor"].text(),
  };
}

std::string FAMILYSHOWINFO_RES::spriteimage(FamilyFairy fairy) {
  return ROOT_DIRECTORY +
         (fairy == FamilyFairy::kDark ? "ICON_Family_Sign_02.png" : "ICON_Family_Sign_01.png");
}

std::string FAMILYSHOWINFO_RES::textimage(FamilyFairy fairy) {
  return ROOT_DIRECTORY +
         (fairy == FamilyFairy::kDark ? "Family_Type_Dark.png" : "Family_Type_Light.png");
}

// Pads to two digits and keeps the level within the pictures: 3 gives Family_Level_03.png, 0 gives
// 01 and 12 gives 10.
std::string FAMILYSHOWINFO_RES::levelimage(int level) {
  return fmt::format("{}Family_Level_{:02}.png", ROOT_DIRECTORY,
                     std::clamp(level, 1, kHighestLevel));
}

// Covers every right, because whatever is neither leader nor elder is titled a plain member.
std::string_view FAMILYSHOWINFO_RES::pos(FamilyRight right) {
  if (right == FamilyRight::kLeader) return "族长";
  return right == FamilyRight::kElder ? "长老" : "族员";
}

}  // namespace vaxo
