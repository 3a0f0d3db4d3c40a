// Feeding pets: meat for experience, and magatama for the special pet, whose walls they break.

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "server/model/ids.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/model/special_pet.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr std::array kMeats{item::kPetMeat, item::kMiddleMeat, item::kHighMeat};
/// More than any bag holds, so that a sum of counts can't overflow.
constexpr std::int64_t kMostMeats = 1'000'000;
/// Each magatama raises the talent of its kind by this much at the next wall, up to 100.
constexpr double kTalentPerMagatama = 0.05;

/// The meats of the `meats` field, a JSON object of counts by template id. Anything else in it,
/// or a count that is not a whole number above 0, refuses the request.
ItemCounts readMeats(const std::string& text) {
  const Json meats = Json::parse(text, nullptr, false);
  require(meats.is_object() && !meats.empty(), kBadRequest);
  ItemCounts counts;
  for (const auto& [key, value] : meats.items()) {
    const auto qzid = parseInteger(key);
    require(qzid && std::ranges::count(kMeats, *qzid) == 1, kBadRequest);
    require(value.is_number_integer() && value.get<std::int64_t>() > 0 &&
                value.get<std::int64_t>() <= kMostMeats,
            kBadRequest);
    counts[static_cast<int>(*qzid)] += value.get<std::int64_t>();
  }
  return counts;
}

Json feedMeats(Request& request) {
  Role& role = request.role;
  Pet& pet = role.pet(request.form.text("guid"));
  const ItemCounts meats = readMeats(request.form.text("meats"));
  require(pet.qzid != item::kSpecialPet, "玛蕾菲雅只吃勾玉");
  const int cap = levelCap(pet);
  require(pet.level < cap, "你的宠物已满级！");

  std::int64_t exp = 0;
  for (const auto& [qzid, count] : meats) {
    pay(role, {qzid, count}, request.tables);
    exp += count * request.tables.row("QZDB", qzid).value("EXP", std::int64_t{0});
  }
  gainExpUpTo(pet, exp, cap);
  return petRecord(role, pet, request.tables);
}

/// The special pet below its full level, with its band.
Pet& growingSpecialPet(Role& role, const Guid& guid) {
  Pet& pet = role.pet(guid);
  require(pet.qzid == item::kSpecialPet, "只有玛蕾菲雅才能喂养勾玉");
  require(pet.level < kSpecialPetFullLevel, "玛蕾菲雅已经满级啦");
  return pet;
}

Json feedMagatama(Request& request) {
  Role& role = request.role;
  Pet& pet = growingSpecialPet(role, request.form.text("guid"));
  const MagatamaBand& band = bandOf(pet);
  const std::string name = request.tables.nameOf(band.token);
  require(request.form.integer("qzid") == band.token, fmt::format("你需要给宠物喂养{}", name));

  int& fed = *fedCount(pet, band.token);
  const int room = band.most - fed;
  require(room > 0, "勾玉已喂满,快给宠物升级吧!");
  const int nums = request.form.has("nums") ? request.form.integer("nums", 1) : room;
  require(nums <= room, fmt::format("本阶段最多还能喂养{}个{}", room, name));

  pay(role, {band.token, nums}, request.tables);
  fed += nums;
  return petRecord(role, pet, request.tables);
}

/// The talent that each magatama kind raises, in the order of the kinds.
constexpr std::array kRaisedTalents{&Powers::hp, &Powers::def, &Powers::att, &Powers::dex};

Json levelUpSpecialPet(Request& request) {
  Role& role = request.role;
  Pet& pet = growingSpecialPet(role, request.form.text("guid"));
  const MagatamaBand& band = bandOf(pet);
  const int fed = *fedCount(pet, band.token);
  require(fed >= band.least, fmt::format("你需要喂养{} {}~{}个", request.tables.nameOf(band.token),
                                         band.least, band.most));
  require(pet.level >= band.lv, fmt::format("等级到达{}级才能在此升级", band.lv));

  double& talent = pet.talent.*kRaisedTalents.at(band.token - item::kFirstMagatama);
  talent = std::min(100.0, talent + kTalentPerMagatama * fed);
  ++pet.level;
  pet.exp = 0;
  return petRecord(role, pet, request.tables);
}

}  // namespace

void addPetFeedingRules(RuleBook& rules) {
  rules.add("/petmeats", feedMeats);
  rules.add("/eatstone", feedMagatama);
  rules.add("/mmlvup", levelUpSpecialPet);
}

}  // namespace vaxo::server
