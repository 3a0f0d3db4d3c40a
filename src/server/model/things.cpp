/*
 * Adds, scales and rounds the value types field by field. The results are built by position, so
 * the order in each list must match the declaration, and a new field that is left out here would
 * fall back to its default in every sum.
 */
#include "server/model/things.h"

#include <cmath>

namespace vaxo::server {

Attributes& Attributes::operator+=(const Attributes& other) {
  return *this = {vit + other.vit, str + other.str, sta + other.sta, spd + other.spd};
}

Powers& Powers::operator+=(const Powers& other) {
  return *this = {hp + other.hp, att + other.att, def + other.def, dex + other.dex};
}

Powers Powers::operator*(double factor) const {
  return {hp * factor, att * factor, def * factor, dex * factor};
}

// Halves go away from zero, so 7.5 becomes 8.
Powers Powers::rounded() const {
  return {std::round(hp), std::round(att), std::round(def), std::round(dex)};
}

Bonuses& Bonuses::operator+=(const Bonuses& other) {
  return *this = {vam + other.vam,   rec + other.rec,   luk + other.luk,   exic + other.exic,
                  excp + other.excp, exad + other.exad, exdr + other.exdr, exexp + other.exexp};
}

Bonuses Bonuses::operator*(double factor) const {
  return {vam * factor,  rec * factor,  luk * factor,  exic * factor,
          excp * factor, exad * factor, exdr * factor, exexp * factor};
}

}  // namespace vaxo::server
