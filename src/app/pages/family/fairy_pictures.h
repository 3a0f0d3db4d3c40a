#pragma once

#include <string>
#include <string_view>

#include "app/config/config.h"
#include "app/pages/family/family_info.h"

namespace vaxo::FAIRYIMAGE {

// The guardian fairies' buttons: each fairy's picture, and the grey one of a fairy that is not
// chosen or not the family's.
inline std::string of(FamilyFairy fairy) {
  return ROOT_DIRECTORY +
         (fairy == FamilyFairy::kDark ? "ICON_Family_Sign_02.png" : "ICON_Family_Sign_01.png");
}
inline const std::string gray = ROOT_DIRECTORY + "family/fairy_gray.png";

inline std::string_view name(FamilyFairy fairy) {
  return fairy == FamilyFairy::kDark ? "黑暗精灵" : "光明精灵";
}
inline std::string_view value(FamilyFairy fairy) {
  return fairy == FamilyFairy::kDark ? "kfamily_fairy_dark" : "kfamily_fairy_bright";
}

}  // namespace vaxo::FAIRYIMAGE
