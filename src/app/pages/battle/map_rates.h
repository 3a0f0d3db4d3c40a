#pragma once

#include <cstdint>
#include <string>

/// How the map information panel words its estimates.
namespace vaxo {

/// "99999" or "12万".
std::string experienceText(double experience);

/// "1天01时05分钟" or "01时05分钟"; "--" when the level never comes.
std::string levelUpTimeText(int level, std::int64_t nxtexp, double perHour);

}  // namespace vaxo
