#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace vaxo {

/// The two contests in which members fight with line-ups of their own.
enum class FamilyFightKind { fight, manor };

/// As the server knows it.
std::string_view kindName(FamilyFightKind kind);

/// The row that a role or a pet fights in.
inline constexpr int kFrontRow = 1;
inline constexpr int kBackRow = 2;
/// A line-up has at most this many pet slots, numbered from 1.
inline constexpr int kFightSlots = 6;
/// A manor-holding family's manor line-up has fewer slots, and the next one holds the guard pet.
inline constexpr int kHolderSlots = 3;
inline constexpr int kGuardSlot = 4;

struct FamilyFightPet {
  std::optional<std::string> petid;
  int pos = kFrontRow;
  int index = 0;
};

/// A member's line-up for one contest. The pages that show it share one copy, so that the battle
/// setting page's changes reach the panel that opened it, also after it closed.
struct FamilyFightSetting {
  /// Slots outside 1 to 6 are dropped.
  static std::shared_ptr<FamilyFightSetting> read(const Json& json);

  int mypos = kFrontRow;
  /// The filled slots, in no particular order.
  std::vector<FamilyFightPet> pets;
  std::optional<std::string> familypet;

  FamilyFightPet* slot(int index);
  std::vector<std::string> petIds() const;
};

int slotCount(FamilyFightKind kind, bool holdsManor);
/// The picture of a row: the back row for 2, the front row for anything else.
std::string positionImage(int pos);

}  // namespace vaxo
