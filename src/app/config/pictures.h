#pragma once

#include <string>
#include <string_view>

#include "app/config/config.h"
#include "engine/core/geometry.h"

/// The pictures, colours and names that pages look up by a value of the model. Each function takes
/// whatever a server may have sent.
namespace vaxo {

inline const std::string EQUIPMENT_DEFAULT_ICON = ROOT_DIRECTORY + "Equipment_Empty.png";

/// An equipment frame by entry: 1 (white) to 6 (god tier and suits).
std::string QUALITY_COLOR_FRAME(int entry);
std::string getEquipFrame(int quality, int suit = 0);
/// The badge of a strengthen level, which stops at 20.
std::string EQUIPSTRENGCOUNT(int level);
/// The name of a worn slot, 1 to 8.
std::string_view EQUIPPOS(int position);

std::string VIPICON(int level);
/// The small VIP badge of chat lines. A level outside 0 to 15 counts as 0.
std::string getDialogueVipIcon(int level);

/// By element key: "npoe", "npoo", "npof" or "npow".
std::string SNPICON(std::string_view element);
std::string ELEMENT_BAR(std::string_view element);
/// By slot: "first", "second", "ride", "rest", "pvpfight1" or "pvpfight2".
std::string PETSTATEICON(std::string_view slot);
std::string PETTYPEICON(std::string_view petType);
/// By growth grade letter; anything else shows as "D".
std::string SQUALITYICON(std::string_view grade);

/// The colour of a name or a level by rebirth count, 0 to 5.
Color REIN_TXT_COLOR(int rebirths);

}  // namespace vaxo
