#pragma once

#include <cstdint>
#include <string>

/// What each VIP level promises, as the VIP page shows it. The server decides what it really gives.
namespace vaxo {

/// The privileges of a level from 1 to 15, items separated by "-", each beginning with a blank.
std::string PRIVILEGE(int level);
/// The daily reward of a level from 1 to 15, in the same form.
std::string VIPGET(int level);

/// A level text with each item on a line of its own.
std::string vipLines(const std::string& text);

/// The recharge total that the bar of a player at `vip` aims at, and how full the bar is.
int vipTarget(int vip);
double vipPercent(std::int64_t recharge, int target);

}  // namespace vaxo
