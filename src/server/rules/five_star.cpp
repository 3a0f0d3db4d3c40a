// The reward for a five-star rating of the game, given once.

#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

const Rewards& fiveStarReward() {
  static const Rewards kReward{
      {item::kDiamonds, 100}, {item::kLuckyCoin, 5}, {item::kFireStone, 3}, {item::kPetMeat, 20}};
  return kReward;
}

Json fiveStar(Request& request) {
  Role& role = request.role;
  if (!request.form.flag("get")) return fiveStarReward();
  require(role.fsmark > 0, "请先去给我们五星好评哦");
  require(role.fsused < 1, "五星好评奖励已经领取过了");
  role.fsused = 1;
  return grant(role, fiveStarReward(), request);
}

}  // namespace

void addFiveStarRules(RuleBook& rules) { rules.add("/role/fsreward", fiveStar); }

}  // namespace vaxo::server
