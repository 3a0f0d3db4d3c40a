// The role's growth between fights: a new element, talent points taken back, new names for the
// role and its pets, magatama, and the rebirth.

#include <algorithm>
#include <array>

#include "server/model/ids.h"
#include "server/model/names.h"
#include "server/model/newcomer.h"
#include "server/model/rebirth.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"
#include "server/rules/messages.h"

namespace vaxo::server {
namespace {

// Pairs the client's key for an element with the role's field for it, so that `resetElement` can
// look up the one and write the other.
constexpr std::array kElements{std::pair{"npoe", &Role::npoe}, std::pair{"npoo", &Role::npoo},
                               std::pair{"npof", &Role::npof}, std::pair{"npow", &Role::npow}};

// Each reset costs more than the last, up to a cap. The reset page shows the same prices.
constexpr int kFirstElementReset = 2000;
constexpr int kDearestElementReset = 10000;
constexpr int kFirstTalentReset = 1000;
constexpr int kDearestTalentReset = 5000;

constexpr int kRoleNamePrice = 1000;
constexpr int kPetNamePrice = 10000;

constexpr int kMagatamaPrice = 50;
constexpr int kMagatamaPerPurchase = 10;
/// Their ids follow one another from `item::kFirstMagatama`.
constexpr int kMagatamaKinds = 4;

constexpr int kTalentPointsOfANewLife = 50;

// With 0, 1 and 2 resets so far, an element reset costs 2000, 4000 and 6000. From the fifth reset
// on it stays at 10000.
int resetPrice(int first, int dearest, int resetsSoFar) {
  return std::min(first + first * resetsSoFar, dearest);
}

// Gives the chosen element full points and the others none. An unknown key, or the element that
// the role already has, is turned down before any diamonds are taken.
Json resetElement(Request& request) {
  Role& role = request.role;
  const std::string& chosen = request.form.text("np");
  const auto element =
      std::ranges::find(kElements, chosen, &decltype(kElements)::value_type::first);
  require(element != kElements.end(), kBadRequest);
  require(role.*element->second != kFullElement, "你已经是这个属性了");

  // Priced by the resets before this one, so `npreset` may go up only afterwards.
  pay(role, {item::kDiamonds, resetPrice(kFirstElementReset, kDearestElementReset, role.npreset)},
      request.tables);
  for (const auto& [key, points] : kElements) role.*points = 0;
  role.*element->second = kFullElement;
  ++role.npreset;
  return scalarRecord(role, request.tables);
}

Json resetTalents(Request& request) {
  Role& role = request.role;
  // Counts the points placed in this life; those kept through a rebirth are in `inherited` and
  // stay there.
  const int spent = role.basevit + role.basestr + role.basesta + role.basespd;
  require(spent > 0, "你还没加点哦~");

  pay(role, {item::kDiamonds, resetPrice(kFirstTalentReset, kDearestTalentReset, role.attrreset)},
      request.tables);
  role.skillpoints += spent;
  role.basevit = role.basestr = role.basesta = role.basespd = 0;
  ++role.attrreset;
  return scalarRecord(role, request.tables);
}

// The caller tells whether the form is right, since role names and pet names go through different
// checks; the word check is common to both.
void checkNewName(const std::string& name, bool wellFormed) {
  require(wellFormed, "名字须为1~6个字,不含空格和符号");
  require(!hasSensitiveWord(name), "名字包含敏感词汇");
}

Json renameRole(Request& request) {
  Role& role = request.role;
  const std::string& name = request.form.text("name");
  checkNewName(name, isRoleName(name));
  // Comes before the lookup, which would find the role itself and report its own name as taken.
  // The lookup covers one server, so another server may have the same name.
  require(name != role.name, "新昵称与当前昵称相同");
  require(!request.roles.named(name, role.sid), "这个名字已经有人用了");

  pay(role, {item::kDiamonds, kRoleNamePrice}, request.tables);
  role.name = name;
  return scalarRecord(role, request.tables);
}

// Unlike a role's name, a nickname needn't be unique and may even repeat the current one, at the
// same price.
Json renamePet(Request& request) {
  Role& role = request.role;
  Pet& pet = role.pet(request.form.text("guid"));
  const std::string& name = request.form.text("name");
  checkNewName(name, isWellFormedName(name));

  pay(role, {item::kStoneCoins, kPetNamePrice}, request.tables);
  pet.nickname = name;
  return petRecord(role, pet, request.tables);
}

Json buyMagatama(Request& request) {
  Role& role = request.role;
  pay(role, {item::kDiamonds, kMagatamaPrice}, request.tables);
  // The buyer can't choose: one draw from 0 to 3 sets the kind for all ten.
  const int kind = item::kFirstMagatama + request.dice.between(0, kMagatamaKinds - 1);
  const Rewards got = grant(role, {{kind, kMagatamaPerPurchase}}, request);
  role.buygouy = request.now.seconds();
  return {
      {"got", got}, {"cast", Rewards{{item::kDiamonds, kMagatamaPrice}}}, {"time", role.buygouy}};
}

/// The talent points that each attribute keeps, by the magatama of its kind.
Attributes inheritance(const Role& role) {
  // Looks at the magatama held without using them up, and `beReborn` doesn't take them either.
  const auto kept = [&role](int spent, int offset) {
    return keptTalentPoints(spent, role.count(item::kFirstMagatama + offset));
  };
  // The magatama raise vitality, stamina, strength and speed, in the order of their ids.
  return {.vit = kept(role.basevit, 0),
          .str = kept(role.basestr, 2),
          .sta = kept(role.basesta, 1),
          .spd = kept(role.basespd, 3)};
}

Json beReborn(Request& request) {
  Role& role = request.role;
  require(role.reincarnation < kMostRebirths, "你已经5转了！！！");
  require(role.level >= kRebirthLevel, "请先升到120级后再来踏上转生之路!!!");
  // The rebirths so far pick the mark to look at, so the check against `kMostRebirths` has to come
  // first to bound that index.
  require(role.*kKingMarks.at(role.reincarnation) >= 1, "请先战胜精灵王");

  // Must run before the talent points are cleared, since it reads them. Adding keeps what earlier
  // lives passed on.
  role.inherited += inheritance(role);
  role.basevit = role.basestr = role.basesta = role.basespd = 0;
  // Set, not added: points left unspent in the old life are lost.
  role.skillpoints = kTalentPointsOfANewLife;
  role.level = 1;
  role.exp = 0;
  ++role.reincarnation;
  // Comes after the count has gone up, so the message names the rebirth just finished.
  announce(request, role,
           {"[@@] 完成了第[@@]次转生！", {role.name, std::to_string(role.reincarnation)}});
  return scalarRecord(role, request.tables);
}

}  // namespace

void addGrowthRules(RuleBook& rules) {
  rules.add("/npreset", resetElement);
  rules.add("/attrreset", resetTalents);
  rules.add("/newName", renameRole);
  rules.add("/newPetName", renamePet);
  rules.add("/buymag", buyMagatama);
  rules.add("/rein", beReborn);
}

}  // namespace vaxo::server
