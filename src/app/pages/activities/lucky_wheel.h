#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"
#include "engine/core/json.h"

/// What the lucky wheel holds, and how its pointer comes to rest on the prize that the server drew.
namespace vaxo {

inline constexpr int kWheelSectors = 12;
inline constexpr int kStoreGoods = 6;

struct WheelPrize {
  int qzid = 0;
  std::int64_t count = 0;
};

struct WheelStoreGoods {
  int qzid = 0;
  std::int64_t count = 0;
  std::int64_t cast = 0;
  ExchangeId sever;
};

/// The answer to "lukrou" with `cache`, kept for the session. A sector or goods without data is
/// left out, and the page hides its place.
struct LuckyWheelRecord {
  int cast = 0;
  int token = 0;
  std::vector<WheelPrize> reward;
  std::vector<WheelStoreGoods> store;
  std::optional<std::string> desc;
};

LuckyWheelRecord readLuckyWheelRecord(const Json& answer);

/// The wheel's data for the rest of the game session, once the first wheel page has loaded it.
struct LuckyWheelCache {
  std::optional<LuckyWheelRecord> LuckyGiftShowInfo;
};

/// "x25", "x1k", "x10k", "x1w": the amount as a sector shows it.
std::string sectorAmount(std::int64_t count);

/// Whether a single draw costs nothing now, by the day's free draws taken and the local hour.
bool isFreeDraw(int lukrou, int hour);

/// The sector, from 1, whose prize the answer's first entry is; none when no sector matches.
std::optional<int> targetSector(const LuckyWheelRecord& record, const Rewards& answer);

/// The pointer's run to sector `target`: it speeds up, holds, and brakes to rest inside the
/// sector's window. Each tick is one firing of the spin timer.
class WheelSpin {
 public:
  WheelSpin(int target, double rotation);

  /// Advances one tick; false once the pointer has come to rest.
  bool tick();
  double angle() const { return theta_; }
  int ticks() const { return ticks_; }

 private:
  bool insideTarget() const;

  int target_;
  double theta_;
  double speed_ = 0;
  double hold_ = 0.01;
  int ticks_ = 0;
  std::optional<double> brake_;
};

/// Lines "收获" + count + "个" + name for the entries of a draw or a pack.
std::vector<std::string> harvestLines(const Rewards& gains);

}  // namespace vaxo
