#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/notice.h"

/// What the reset and rename dialogs work out before they ask the server.
namespace vaxo {

/// In diamonds, by how often the element or the talents were reset so far.
int elementResetPrice(int resetsSoFar);
int talentResetPrice(int resetsSoFar);

/// The shown name of an element key, such as "火属性精灵"; empty for another key.
std::string_view elementName(std::string_view key);

/// A balance as the rename dialog shows it: "x9999", or in ten thousands from there, "x12W".
std::string balanceText(std::int64_t balance);

enum class NameOwner { kRole, kPet };

struct NameRefusal {
  std::string text;
  NoticeLevel level;
};

/// Why a new name can't be sent, or nothing when it can.
std::optional<NameRefusal> refusalOfNewName(std::string_view name, NameOwner owner);

}  // namespace vaxo
