#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/core/json.h"

namespace vaxo::server {

/// Names one owned thing among those of all roles. Empty in a slot that holds nothing.
using Guid = std::string;

/// Vitality, strength, stamina and speed.
struct Attributes {
  int vit = 0;
  int str = 0;
  int sta = 0;
  int spd = 0;

  int sum() const { return vit + str + sta + spd; }
  Attributes& operator+=(const Attributes& other);
  bool operator==(const Attributes&) const = default;
  VAXO_JSON_MEMBERS(Attributes, vit, str, sta, spd)
};

/// Life, attack, defence and agility.
struct Powers {
  double hp = 0;
  double att = 0;
  double def = 0;
  double dex = 0;

  Powers& operator+=(const Powers& other);
  Powers operator*(double factor) const;
  Powers rounded() const;
  bool operator==(const Powers&) const = default;
  VAXO_JSON_MEMBERS(Powers, hp, att, def, dex)
};

/// Percentages: life steal, recovery, luck, extra stone coins, critical damage, extra damage,
/// damage reduction and extra experience.
struct Bonuses {
  double vam = 0;
  double rec = 0;
  double luk = 0;
  double exic = 0;
  double excp = 0;
  double exad = 0;
  double exdr = 0;
  double exexp = 0;

  Bonuses& operator+=(const Bonuses& other);
  Bonuses operator*(double factor) const;
  bool operator==(const Bonuses&) const = default;
  VAXO_JSON_MEMBERS(Bonuses, vam, rec, luk, exic, excp, exad, exdr, exexp)
};

/// Qualities run from 0 (white) over green, blue, purple and orange to this one.
inline constexpr int kGodQuality = 5;

/// A piece of equipment. Only what was rolled or bought is kept; stats.h derives the rest.
struct Piece {
  Guid guid;
  int qzid = 0;
  int quality = 0;
  int strengthlevel = 0;
  int glevel = 0;
  bool lock = false;
  Attributes extra;
  /// What each god level gives.
  Bonuses god;

  bool operator==(const Piece&) const = default;
  VAXO_JSON_MEMBERS(Piece, guid, qzid, quality, strengthlevel, glevel, lock, extra, god)
};

struct Pet {
  Guid guid;
  int qzid = 0;
  int level = 1;
  std::int64_t exp = 0;
  int rein = 0;
  bool lock = false;
  std::string nickname;
  /// How well each power grows compared with others of its kind: 0 to 100 when caught.
  Powers talent;
  /// Template ids of the role's skills that it uses.
  std::vector<int> skills;
  /// When it was weakened in the arena, in Unix milliseconds.
  std::int64_t weak = 0;
  /// The magatama that it has been fed.
  int estone = 0;
  int ostone = 0;
  int fstone = 0;
  int wstone = 0;

  bool operator==(const Pet&) const = default;
  VAXO_JSON_MEMBERS(Pet, guid, qzid, level, exp, rein, lock, nickname, talent, skills, weak, estone,
                    ostone, fstone, wstone)
};

}  // namespace vaxo::server
