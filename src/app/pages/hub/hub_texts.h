#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The wording that the hub, the gains box and the fast-fight page work out from numbers.
namespace vaxo {

struct BagInfo;

/// "92%".
std::string winRateText(double percent);
/// "14/30".
std::string spaceText(BagInfo bag);
/// "1小时0分钟5秒": every unit from the largest that is not 0. Empty unless the time is above 0.
std::string durationText(std::int64_t seconds);
/// "绿x3,紫x1", from the counts of white, green, blue, purple and orange pieces.
std::string qualityCountsText(const std::vector<int>& counts);
/// What became of the role's level while it fought unwatched.
std::string levelGainText(int before, int after, int rebirths);
/// The number or, from 100000 on, its ten-thousands: "123w".
std::string estimateText(std::int64_t experience);

}  // namespace vaxo
