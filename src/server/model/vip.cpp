/*
 * Finds what a role's VIP level grants and, from the limits in that row, how many expansions of
 * the bag and the pen can still be bought.
 */
#include "server/model/vip.h"

#include <algorithm>
#include <array>

namespace vaxo::server {
namespace {

constexpr int kAny = kUnlimited;

// The index is the VIP level, and the columns follow the field order of Privileges.
constexpr std::array<Privileges, 16> kPrivileges{{
    {0, 0, 0, 3, 10, 2, 3, 25, 15},
    {5, 0, 1, 6, 20, 3, 6, 30, 20},
    {10, 0, 2, 8, 30, 4, 8, 40, 25},
    {15, 0, 3, 10, 40, 5, 10, 50, 30},
    {20, 0, 4, 12, 45, 6, 12, 60, 35},
    {25, 0, 5, 14, 50, 7, 15, 70, 40},
    {30, 2, 6, 16, kAny, kAny, kAny, kAny, kAny},
    {32, 4, 7, 20, kAny, kAny, kAny, kAny, kAny},
    {35, 6, 8, kAny, kAny, kAny, kAny, kAny, kAny},
    {37, 8, 9, kAny, kAny, kAny, kAny, kAny, kAny},
    {39, 10, 10, kAny, kAny, kAny, kAny, kAny, kAny},
    {41, 12, 11, kAny, kAny, kAny, kAny, kAny, kAny},
    {43, 14, 12, kAny, kAny, kAny, kAny, kAny, kAny},
    {45, 16, 13, kAny, kAny, kAny, kAny, kAny, kAny},
    {47, 18, 14, kAny, kAny, kAny, kAny, kAny, kAny},
    {50, 20, 15, kAny, kAny, kAny, kAny, kAny, kAny},
}};

int expansionsLeft(int places, int limit) {
  // The division drops a remainder: 32 places under a limit of 50 leave 3 expansions, not 4. A
  // role already above its limit gets 0.
  return std::max(0, (limit - places) / kPlacesPerExpansion);
}

}  // namespace

const Privileges& privilegesOf(const Role& role) {
  // A level outside the table gets the nearest row.
  return kPrivileges[std::clamp<int>(role.vip, 0, kPrivileges.size() - 1)];
}

int bagExpansionsLeft(const Role& role) {
  return expansionsLeft(role.bagslots, privilegesOf(role).bagLimit);
}

int penExpansionsLeft(const Role& role) {
  return expansionsLeft(role.petslots, privilegesOf(role).penLimit);
}

}  // namespace vaxo::server
