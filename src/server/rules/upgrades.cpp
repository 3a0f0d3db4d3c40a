// Strengthening a piece, raising its god level, handing either on to another piece, and suits.
//
// A preview and its attempt compute the same prices and the same chance from the same state, so
// what the player confirmed is what is charged.

#include <algorithm>

#include "server/model/ids.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kHighestStrengthLevel = 20;
constexpr int kHighestGodLevel = 10;
/// Guardian wings are offered from this strengthening level on, golden wings from the next.
constexpr int kGuardianWingLevel = 7;
constexpr int kGoldenWingLevel = 9;
constexpr int kOrangeQuality = 4;
constexpr int kSuitLevel = 140;
constexpr int kHolyMaterials = 40;
constexpr int kKingMaterials = 50;
/// The chance, in percent, that a holy piece becomes an elf-king piece.
constexpr double kKingChance = 50;

/// What one strengthening attempt of a piece costs, and the chance that it succeeds.
struct Attempt {
  /// The luck index: the chance in percent.
  int rate = 0;
  std::int64_t money = 0;
  std::int64_t stone = 0;
  /// Wings that a guarded attempt spends; 0 where that kind of attempt isn't open.
  std::int64_t wing = 0;
  std::int64_t gold = 0;
};

Attempt attemptOf(const Piece& piece, const Pet& luckPet, const Tables& tables) {
  const int level = piece.strengthlevel;
  const int stars = tables.pet(luckPet.qzid).stars;
  // Each level is harder than the last; a seasoned, many-starred pet brings luck.
  const int luck = 2 * stars + luckPet.level / 20 + 3 * luckPet.rein;
  return {.rate = std::clamp(95 - 7 * level + luck, 3, 100),
          .money = std::int64_t{100} * tables.piece(piece.qzid).level * (level + 1),
          .stone = 1 + level,
          .wing = level >= kGuardianWingLevel ? level - kGuardianWingLevel + 2 : 0,
          .gold = level >= kGoldenWingLevel ? level - kGoldenWingLevel + 1 : 0};
}

/// What the next god level costs.
struct GodPrice {
  std::int64_t money = 0;
  std::int64_t stone = 0;
};

GodPrice godPriceOf(const Piece& piece) {
  return {.money = std::int64_t{50'000} * piece.glevel, .stone = 10 * piece.glevel};
}

Piece& strengthenable(Request& request) {
  Piece& piece = request.role.piece(request.form.text("eguid"));
  require(piece.strengthlevel < kHighestStrengthLevel, "装备已强化至最高等级");
  return piece;
}

Piece& godRaisable(Request& request) {
  Piece& piece = request.role.piece(request.form.text("eguid"));
  require(piece.glevel > 0, "这件装备没有神器属性");
  require(piece.glevel < kHighestGodLevel, "神器已经满级,不能再升级了噢");
  return piece;
}

const Pet& luckPet(Request& request) {
  require(request.form.has("pguid"), "请先选择你的强化宠物");
  return request.role.pet(request.form.text("pguid"));
}

/// The kind of guarded attempt that the form asks for: "save" or "gold"; empty for none.
std::string protectionOf(const Request& request) {
  const std::string kind = request.form.optionalText("pro").value_or("");
  require(kind.empty() || kind == "save" || kind == "gold", kBadRequest);
  return kind;
}

Json previewGodLevel(Request& request) {
  Piece next = godRaisable(request);
  const GodPrice price = godPriceOf(next);
  ++next.glevel;
  return {{"money", price.money},
          {"stone", price.stone},
          {"equip", pieceRecord(request.role, next, request.tables)}};
}

Json raiseGodLevel(Request& request) {
  Role& role = request.role;
  Piece& piece = godRaisable(request);
  const GodPrice price = godPriceOf(piece);
  pay(role, {item::kStoneCoins, price.money}, request.tables);
  pay(role, {item::kGodStone, price.stone}, request.tables);
  ++piece.glevel;
  role.setMark(item::kTaskGodLevel);
  return {{"money", price.money},
          {"stone", price.stone},
          {"equip", pieceRecord(role, piece, request.tables)}};
}

Json preview(Request& request) {
  if (request.form.flag("god")) return previewGodLevel(request);

  Piece next = strengthenable(request);
  const Attempt attempt = attemptOf(next, luckPet(request), request.tables);
  ++next.strengthlevel;
  return {{"rate", attempt.rate},   {"money", attempt.money},
          {"stone", attempt.stone}, {"wing", attempt.wing},
          {"gold", attempt.gold},   {"equip", pieceRecord(request.role, next, request.tables)}};
}

Json strengthen(Request& request) {
  if (request.form.flag("god")) return raiseGodLevel(request);

  Role& role = request.role;
  Piece& piece = strengthenable(request);
  const Attempt attempt = attemptOf(piece, luckPet(request), request.tables);
  const std::string protection = protectionOf(request);
  const std::int64_t wings = protection == "save" ? attempt.wing : 0;
  const std::int64_t golden = protection == "gold" ? attempt.gold : 0;
  require(protection != "save" || wings > 0, "强化7级以上才可使用守护之翼!");
  require(protection != "gold" || golden > 0, "强化9级以上才可使用黄金之翼!");

  pay(role, {item::kStoneCoins, attempt.money}, request.tables);
  pay(role, {item::kIntensifyStone, attempt.stone}, request.tables);
  pay(role, {item::kGuardianWing, wings}, request.tables);
  pay(role, {item::kGoldenWing, golden}, request.tables);

  const double chance = golden > 0 ? 2.0 * attempt.rate : attempt.rate;
  if (request.dice.percent(chance)) {
    ++piece.strengthlevel;
  } else if (protection.empty()) {
    piece.strengthlevel = std::max(0, piece.strengthlevel - 1);
  }
  role.setMark(item::kTaskIntensify);
  return {{"money", attempt.money},
          {"stone", attempt.stone},
          {"wing", wings},
          {"gold", golden},
          {"equip", pieceRecord(role, piece, request.tables)}};
}

/// What handing on costs: more for a higher receiving piece and for more levels.
std::int64_t inheritancePrice(const Piece& from, const Piece& to, bool god, const Tables& tables) {
  if (god) return std::int64_t{100'000} * from.glevel;
  return std::int64_t{200} * tables.piece(to.qzid).level * from.strengthlevel;
}

Json inherit(Request& request) {
  Role& role = request.role;
  Piece& from = role.piece(request.form.text("from"));
  Piece& to = role.piece(request.form.text("to"));
  const bool god = request.form.flag("god");
  require(from.guid != to.guid, kBadRequest);
  require(request.tables.piece(from.qzid).slot == request.tables.piece(to.qzid).slot,
          "只能继承给同部位的装备");
  if (god) {
    require(from.glevel > 0, "这件装备没有神器属性");
    require(to.quality == kOrangeQuality, "神器属性只能继承给橙色装备");
  } else {
    require(from.strengthlevel > 0, "这件装备没有强化等级");
    require(to.strengthlevel == 0, "强化属性只能继承给未强化的装备");
  }

  const std::int64_t price = inheritancePrice(from, to, god, request.tables);
  if (request.form.flag("pre")) return {{"money", price}};

  pay(role, {item::kStoneCoins, price}, request.tables);
  if (god) {
    // The god attributes are what makes a piece of the god tier.
    to.glevel = std::exchange(from.glevel, 0);
    to.god = std::exchange(from.god, Bonuses());
    to.quality = kGodQuality;
    from.quality = kOrangeQuality;
  } else {
    to.strengthlevel = std::exchange(from.strengthlevel, 0);
  }
  return {{"money", price},
          {"from", pieceRecord(role, from, request.tables)},
          {"to", pieceRecord(role, to, request.tables)}};
}

/// The same kind of piece in the suit's material, or another piece of its slot in that suit.
int suitTemplateOf(const PieceTemplate& kind, Suit suit, const Tables& tables) {
  const auto alike = tables.piecesLike(kind, suit);
  const auto sameKind = std::ranges::find_if(
      alike, [&](const PieceTemplate* other) { return other->qzid / 100 == kind.qzid / 100; });
  return (sameKind != alike.end() ? *sameKind : alike.front())->qzid;
}

Json upgradeSuit(Request& request) {
  Role& role = request.role;
  Piece& piece = role.piece(request.form.text("equipid"));
  const std::string& uptype = request.form.text("uptype");
  const PieceTemplate& kind = request.tables.piece(piece.qzid);
  require(kind.level >= kSuitLevel, "140级装备方可升级为套装");

  const bool holy = uptype == "normal";
  require(holy || uptype == "bright" || uptype == "dark", kBadRequest);
  if (holy) {
    require(kind.suit == Suit::None, "这件装备已经是套装了");
  } else {
    require(kind.suit == Suit::Holy, "只有神圣套装可以升级为精灵王套装");
  }

  for (const int material : item::kSuitMaterials) {
    pay(role, {material, holy ? kHolyMaterials : kKingMaterials}, request.tables);
  }
  // A failed elf-king upgrade keeps the piece and the answer is only the reason.
  if (!holy && !request.dice.percent(kKingChance)) return "升级失败,材料已消耗";

  const Suit suit = holy ? Suit::Holy : uptype == "bright" ? Suit::Bright : Suit::Dark;
  piece.qzid = suitTemplateOf(kind, suit, request.tables);
  return {{"equip", pieceRecord(role, piece, request.tables)}};
}

}  // namespace

void addUpgradeRules(RuleBook& rules) {
  rules.add("/strpre", preview);
  rules.add("/srtequip", strengthen);
  rules.add("/strinher", inherit);
  rules.add("/suitup", upgradeSuit);
}

}  // namespace vaxo::server
