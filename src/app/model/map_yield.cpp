/*
 * Estimates a map's hourly experience as the mean pet experience over its level range, times the
 * mean monster count, times the wins in an hour.
 */
#include "app/model/map_yield.h"

#include "app/model/qz_manager.h"

namespace vaxo {

double experiencePerHour(const MapRow& map, double winrate, const QZManager& qz) {
  // Keeps both divisions below from dividing by 0.
  if (map.MAXTIME <= 0 || map.MAXLEVEL < map.MINLEVEL) return 0;
  // A MAXTIME of 60 seconds and a winrate of 50 give 60 * 0.5 = 30 wins.
  const double wins = 3600.0 / map.MAXTIME * winrate / 100;
  const double monsters = (map.MAXMOBCOUNT + map.MINMOBCOUNT) / 2.0;
  std::int64_t sum = 0;
  for (int level = map.MINLEVEL; level <= map.MAXLEVEL; ++level) sum += qz.getPetExpByLevel(level);
  const double each = static_cast<double>(sum) / (map.MAXLEVEL - map.MINLEVEL + 1);
  return each * monsters * wins;
}

}  // namespace vaxo
