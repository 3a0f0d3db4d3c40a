// The requests of `Player` about shops, gifts, calendars and activities.

#include "app/model/answers.h"
#include "app/model/player.h"
#include "app/model/record_fields.h"

namespace vaxo {
namespace {

// Sends the requests for shops, gifts, sign-ins and activities, and turns their answers into shop
// lists, rewards or plain JSON for the caller. Most methods only choose a command and its flags,
// and `reading` puts a converter such as `readShopList` or `readRewards` before the reply where
// one is needed. A few refuse early from the player's own fields, which saves a request that has
// no prospect. The only balance changed here is `dcoin`, when a shop is refreshed.
ShopList readShopList(const Json& answer) {
  // The answer comes in two shapes: without `next` it is itself the goods, with `next` the goods
  // are one field among four.
  if (!answer["next"].present()) return {answer};
  return {answer["goods"], answer["next"], answer["tips"], answer["type"]};
}

}  // namespace

void Player::getShopList(Reply<ShopList> reply) {
  ask("shopslist", {{"new", 1}}, reading(readShopList, reply));
}

void Player::refreshShopList(Reply<Json> reply) {
  const auto patch = [this](const Json& answer) {
    // The price is taken from the answer's `cast`; the reply then gets only the new goods, not the
    // price.
    addAmount(dcoin, -amountOf(answer["cast"]));
    return answer["goods"];
  };
  ask("shopsrefresh", {}, reading(patch, reply));
}

void Player::buyGoods(const std::string& goodsId, Reply<Rewards> reply) {
  if (!isCon_ && goodsId.empty()) return tell(reply, failure("无效商品 - c1"));
  ask("shopsbuy", {{"gid", goodsId}}, reading(readRewards, reply));
}

void Player::getShopTypeList(const std::string& kind, OnSuccess<Json> done) {
  askSilently("shoptypelist", {{"stype", kind}}, OnError::kNotice,
              [this, done](const Json& answer) {
                // `done` runs before the event, so listeners find the caller's work finished.
                if (done) done(answer);
                EVENT_DATA_UPDATE.emit();
              });
}

void Player::getRevel(bool get, std::optional<int> count, Reply<Json> reply) {
  // Without `get` the form is empty and `count` is ignored; with it, a missing count is sent as 1.
  ask("revel", get ? Form{{"get", 1}, {"time", count.value_or(1)}} : Form(), reply);
}

void Player::getVipReward(Reply<Rewards> reply) {
  // The order decides which text is shown: busy first, then no VIP, then nothing left for today.
  // With `vip` 2 and `vipreward` 0 the last one is told.
  if (isCon_) return tell(reply, failure(kBusyText));
  if (vip < 1) return tell(reply, failure("不让你领,你又不是vip,哼!"));
  if (vipreward < 1) return tell(reply, failure("你今天已经领取过奖励,请明天再来哟~"));
  ask("vipreward", {}, reading(readRewards, reply));
}

void Player::getBossGift(Reply<Rewards> reply) {
  // `bossgift` may be unset, and then the request is sent; only a known value below 1 is refused.
  if (!isCon_ && bossgift && *bossgift < 1) return tell(reply, failure("你已经攻关所有的地图"));
  ask("bossgift", {}, reading(readRewards, reply));
}

void Player::getVipGift(Reply<Rewards> reply) { ask("vipgift", {}, reading(readRewards, reply)); }

void Player::getTimeGift(bool list, bool doubled, Reply<Json> reply) {
  // `list` wins over `doubled`: with both set, `double` is sent as not set.
  ask("timegift", {{"list", oneIf(list)}, {"double", oneIf(doubled && !list)}}, reply);
}

void Player::signinDaily(bool get, Reply<Json> reply) {
  ask("signin", {{"get", oneIf(get)}}, reply);
}

void Player::remainDaily(bool get, Reply<Json> reply) {
  ask("remain", {{"get", oneIf(get)}}, reply);
}

void Player::getLevelTask(bool get, Reply<Json> reply) {
  ask("leveltask", {{"get", oneIf(get)}}, reply);
}

void Player::getRechargeTime(Reply<Rewards> reply) {
  ask("rechargetime", {}, reading(readRewards, reply));
}

void Player::getFiveStart(bool get, Reply<Json> reply) {
  ask("fsreward", {{"get", oneIf(get)}}, reply);
}

void Player::getSerstart(bool get, Reply<Json> reply) {
  ask("serstart", {{"get", oneIf(get)}}, reply);
}

void Player::getSercharge(bool get, Reply<Json> reply) {
  ask("sercharge", {{"get", oneIf(get)}}, reply);
}

void Player::getSerPVP(bool get, Reply<Json> reply) { ask("serpvp", {{"get", oneIf(get)}}, reply); }

void Player::getSerTower(bool get, Reply<Json> reply) {
  ask("sertower", {{"get", oneIf(get)}}, reply);
}

void Player::getGiftTask(Reply<Json> reply) { ask("gifttask", {}, reply); }

void Player::getGiftReward(int chain, Reply<Rewards> reply) {
  // Only chains 1 and 2 exist for this request; another number ends the call without a reply.
  if (chain != 1 && chain != 2) return;
  ask("giftreward", {{"type", chain}}, reading(readRewards, reply));
}

void Player::getLuckyGift(std::optional<int> times, bool cache, Reply<Json> reply) {
  // A missing `times` is passed on as missing, with no default of 1 as in `getRevel`.
  ask("lukrou", {{"time", times}, {"cache", oneIf(cache)}}, reply);
}

void Player::getChristmasInfo(Reply<Json> reply) { ask("christmasInfo", {}, reply); }

void Player::getPlayerCost(Reply<Json> reply) { ask("gamecost", {}, reply); }

void Player::serverForDefendMyInfo(Reply<Json> reply) { askSilently("defendmyinfo", {}, reply); }

void Player::serverForDefendRank(Reply<Json> reply) { askSilently("defendrank", {}, reply); }

void Player::serverForDefendDailyReward(Reply<Json> reply) {
  askSilently("defenddailyreward", {}, reply);
}

void Player::serverForDefendFinishReward(Reply<Rewards> reply) {
  askSilently("defendfinishreward", {}, reading(readRewards, reply));
}

}  // namespace vaxo
