#pragma once

#include <cstdint>
#include <string>

/// The estimates that the map information panel shows.
namespace vaxo {

class QZManager;
struct MapRow;

/// The experience of an hour's fights on a map. `winrate` is in percent.
double experiencePerHour(const MapRow& map, double winrate, const QZManager& qz);

/// "99999" or "12万".
std::string experienceText(double experience);

/// "1天01时05分钟" or "01时05分钟"; "--" when the level never comes.
std::string levelUpTimeText(int level, std::int64_t nxtexp, double perHour);

}  // namespace vaxo
