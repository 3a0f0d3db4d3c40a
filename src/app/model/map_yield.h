#pragma once

namespace vaxo {

class QZManager;
struct MapRow;

/// The experience that an hour's fights on a map can be expected to yield. `winrate` is in percent.
double experiencePerHour(const MapRow& map, double winrate, const QZManager& qz);

}  // namespace vaxo
