#pragma once

#include <cstdint>

#include "server/model/role.h"

namespace vaxo::server {

/// What a role or a pet brings to a fight. The powers are whole numbers.
struct Stats {
  Powers powers;
  /// Hit, dodge, critical chance and toughness, in percent.
  double hit = 0;
  double dod = 0;
  double cri = 0;
  double tou = 0;
  Bonuses bonuses;
  ElementPoints elements;
};

/// Spent talent points, inheritance and the extras of the worn pieces.
Attributes attributesOf(const Role& role);

/// Includes the suit effects that are plain numbers. Reflecting damage (eight bright pieces) and
/// piercing armour (eight dark ones) are the fight's to apply.
Stats statsOf(const Role& role, const Tables& tables);
Stats statsOf(const Pet& pet, const Tables& tables);

/// Four pieces of a suit give its first effect, all eight its second too.
inline constexpr int kHalfSuit = 4;
int wornOfSuit(const Role& role, Suit suit, const Tables& tables);

std::int64_t combatPower(const Stats& stats);

Powers powersOf(const Piece& piece, const Tables& tables);
Bonuses bonusesOf(const Piece& piece);
/// The score by which the client ranks pieces.
std::int64_t scoreOf(const Piece& piece, const Tables& tables);

/// What each level adds to the pet's powers.
Powers growthOf(const Pet& pet, const Tables& tables);
/// "S", "A", "B", "C" or "D" for one of a pet's four talents.
const char* gradeLetter(double talent);
/// The client's `gradeSource`: each letter is worth ten of the next lower one.
int gradeValue(const Pet& pet);

}  // namespace vaxo::server
