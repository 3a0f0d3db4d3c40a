#pragma once

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace vaxo {

class Player;

/// The reward calendars.
enum class GiftIntroType { sign, remain, serstart, sercharge, serpvp, sertower, fivestart };

struct CalendarKind {
  GiftIntroType type;
  const char* title;
  /// Asks for the calendar or, with `get`, claims from it.
  void (Player::*request)(bool get, Reply<Json>);
};

/// Null for a value that names no calendar.
const CalendarKind* getCacheFunc(GiftIntroType type);

}  // namespace vaxo
