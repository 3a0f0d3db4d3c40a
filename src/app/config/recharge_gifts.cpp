#include "app/config/recharge_gifts.h"

#include <array>

namespace vaxo {
namespace {

// The server grants these: 50 diamonds for each recharge so far, and one more thing.
constexpr std::array<const char*, 10> kRewardThings{
    "钻石x50 来吉币x2",    "钻石x100 强化灵石x10", "钻石x150 炎之圣石x2",   "钻石x200 高级宠物蛋x1",
    "钻石x250 神器灵石x5", "钻石x300 守护之翼x2",  "钻石x350 远古宠物蛋x1", "钻石x400 黄金之翼x1",
    "钻石x450 宠物礼包x1", "钻石x500 强化礼包x1",
};

}  // namespace

std::optional<std::string> VIPRECHARGE_X_INFO(int recharges) {
  if (recharges < 1 || recharges > static_cast<int>(kRewardThings.size())) return std::nullopt;
  return kRewardThings[recharges - 1];
}

}  // namespace vaxo
