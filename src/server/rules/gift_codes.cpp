// The login server's gift codes, each good once for every role.

#include <algorithm>
#include <set>
#include <string>

#include "server/core/form.h"
#include "server/model/ids.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

struct GiftCode {
  const char* code;
  Rewards rewards;
};

const std::vector<GiftCode>& giftCodes() {
  static const std::vector<GiftCode> kCodes{
      {"WELCOM", {{item::kDiamonds, 100}, {item::kStoneCoins, 20000}}},
      {"ISLAND", {{item::kFireStone, 5}, {item::kPetMeat, 20}}},
      {"LUCKY8", {{item::kLuckyCoin, 8}}},
  };
  return kCodes;
}

struct GiftCodesState {
  static constexpr auto kKey = "giftCodes";
  std::set<std::string> used;
  VAXO_JSON_MEMBERS(GiftCodesState, used)
};

/// The code comes with the account and the role it is for; the role must be that account's, on
/// that server.
Json exchangeCode(Call& call) {
  const std::string& code = call.form.text("cdk");
  const auto account = call.accounts.withUid(call.form.text("uid"));
  const auto roleId = parseInteger(call.form.text("rid"));
  require(account && roleId, "找不到你的角色");
  const auto found = std::ranges::find_if(
      giftCodes(), [&code](const GiftCode& gift) { return code == gift.code; });
  require(found != giftCodes().end(), "礼包码无效");

  const auto owned = call.roles.ofAccount(account->id, call.form.text("sid"));
  require(owned == roleId, "找不到你的角色");
  Role& role = call.roles.edit(*roleId);
  auto& state = role.features.of<GiftCodesState>();
  require(!state.used.contains(code), "这个礼包码已经使用过了");
  state.used.insert(code);
  return {{"result", grant(role, found->rewards, call)}};
}

}  // namespace

void addGiftCodeRules(RuleBook& rules) { rules.add("/cdk/exc", exchangeCode); }

}  // namespace vaxo::server
