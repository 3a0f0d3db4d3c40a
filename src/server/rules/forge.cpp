// Smelting pieces into smelt points, and the forge that sells one offered piece for them.

#include <algorithm>
#include <array>
#include <cmath>

#include "server/model/ids.h"
#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

constexpr int kMostSmeltedAtOnce = 6;
/// Fire seeds by quality; the client shows the same sums before it asks.
constexpr std::array<std::int64_t, kGodQuality + 1> kFireSeedsByQuality{4, 8, 16, 32, 64, 128};
/// Up to this level a piece costs its quality's fire seeds alone.
constexpr int kCheapLevel = 20;

constexpr std::int64_t kStoneRefreshPrice = 2000;
constexpr std::int64_t kDiamondRefreshPrice = 20;
constexpr int kFullLuck = 100;
// One weight for each quality from 0 to 4, adding up to 100. The god tier has none, so `rollOffer`
// reaches it only through full luck.
constexpr std::array kForgeQualityWeights{15.0, 30.0, 30.0, 18.0, 7.0};

constexpr int kCoal = 30307;

constexpr double kNewPieceChance = 15;
constexpr double kCoalChance = 40;
constexpr double kStoneChance = 25;

/// What the forge offers the role now. A `qzid` of 0 means that it has yet to be rolled.
struct ForgeState {
  static constexpr auto kKey = "forge";
  Piece offer;
  std::int64_t cost = 0;
  VAXO_JSON_MEMBERS(ForgeState, offer, cost)
};

int heldQuality(int quality) { return std::clamp(quality, 0, kGodQuality); }

// Above level 20, half the level, rounded up, is added to the quality's base. Quality 2 costs 16
// at level 20, and 16 + 36 / 2 = 34 at level 35.
std::int64_t fireSeedsFor(const Piece& piece, const Tables& tables) {
  const std::int64_t base = kFireSeedsByQuality.at(heldQuality(piece.quality));
  const int level = tables.piece(piece.qzid).level;
  return level <= kCheapLevel ? base : base + (level + 1) / 2;
}

// Decides which of the two smeltings takes a piece. Strengthening alone is enough, since ordinary
// smelting gives nothing for a `strengthlevel`.
bool smeltsAsGod(const Piece& piece) {
  return piece.quality >= kGodQuality || piece.strengthlevel > 0;
}

// The level is halved and rounded down first, so levels 34 and 35 give the same: at quality 2, (17
// + 1) * 3 * 2 = 108.
std::int64_t smeltPointsFor(const Piece& piece, const Tables& tables) {
  const int level = tables.piece(piece.qzid).level;
  return (level / 2 + 1) * (heldQuality(piece.quality) + 1) * 2;
}

/// God smelting gives god stones for god levels and intensify stones for strengthening.
void addGodYield(Rewards& gains, const Piece& piece, Dice& dice) {
  // A piece that is merely strengthened may have no god levels, yet it counts as having one and
  // gives 1 or 2 stones.
  accumulate(gains, {item::kGodStone, std::max(1, piece.glevel) + dice.between(0, 1)});
  accumulate(gains, {item::kIntensifyStone, piece.strengthlevel * 2 + dice.between(1, 3)});
}

// Checks the whole batch and adds up its cost before it changes the role, so one unfit piece
// leaves everything as it was. Then it takes the fire seeds and the pieces, and pays out by the
// kind of smelting.
Json smelt(Request& request) {
  Role& role = request.role;
  const bool god = request.form.flag("god");
  const std::vector<std::string> guids = request.form.list("guids");
  require(!guids.empty() && guids.size() <= kMostSmeltedAtOnce, "请选择需要熔炼的装备");

  std::vector<Piece> melted;
  std::int64_t fireSeeds = 0;
  for (const Guid& guid : guids) {
    const Piece& piece = role.piece(guid);
    require(!role.wears(guid), "请先卸下这件装备");
    require(!piece.lock, "装备已被锁定，请解锁后熔炼！");
    // Must hold for each piece, so that a batch doesn't mix the two kinds and the single `god`
    // flag can choose the yield for all of it.
    require(smeltsAsGod(piece) == god,
            god ? "只有神器或强化过的装备才能神器熔炼" : "神器和强化过的装备请使用神器熔炼");
    fireSeeds += fireSeedsFor(piece, request.tables);
    // Copied, because the yields are worked out after the originals have left the role.
    melted.push_back(piece);
  }
  require(role.count(item::kFireSeed) >= fireSeeds, "当前火种不足以熔炼");

  pay(role, {item::kFireSeed, fireSeeds}, request.tables);
  for (const Piece& piece : melted) role.removePiece(piece.guid);

  Json answer = {{"fireVal", fireSeeds}};
  if (god) {
    Rewards gains;
    for (const Piece& piece : melted) addGodYield(gains, piece, request.dice);
    answer["gainRes"] = grant(role, gains, request);
  } else {
    std::int64_t points = 0;
    Json pieces = Json::array();
    for (const Piece& piece : melted) {
      points += smeltPointsFor(piece, request.tables);
      if (request.dice.percent(kNewPieceChance)) {
        const PieceTemplate& kind = request.tables.piece(piece.qzid);
        const Piece& fresh = role.add(rollPiece(kind, rollQuality(request.dice), request.dice));
        pieces.push_back(pieceRecord(role, fresh, request.tables));
      }
    }
    // One roll for the whole batch, with its size as the upper limit: six pieces give 1 to 6 coals
    // in 40% of cases, otherwise 0.
    const std::int64_t coals = request.dice.percent(kCoalChance)
                                   ? request.dice.between(1, static_cast<int>(melted.size()))
                                   : 0;
    Rewards out;
    if (request.dice.percent(kStoneChance)) out.push_back({item::kIntensifyStone, 1});
    grant(role, {{kCoal, coals}}, request);
    grant(role, out, request);
    role.smelt += points;
    answer.update({{"smeltVal", points}, {"gainRes", pieces}, {"coals", coals}, {"out", out}});
  }
  role.setMark(item::kTaskSmelt);
  return answer;
}

/// A piece near the role's level, better on average than what the wilds drop. At full luck it is
/// of the god tier, and the luck starts again.
ForgeState rollOffer(Role& role, const World& world) {
  const int slot = world.dice.between(1, kSlotCount);
  const PieceTemplate& kind = world.tables.pieceFor(slot, role.level);
  int quality = world.dice.weighted(kForgeQualityWeights);
  // Overrides the quality just rolled. The luck is spent by the roll itself, even if the role then
  // refreshes the offer away without buying it.
  if (role.gequipluk >= kFullLuck) {
    quality = kGodQuality;
    role.gequipluk = 0;
  }
  ForgeState state{.offer = rollPiece(kind, quality, world.dice)};
  state.offer.guid = "forge";
  // A level 40 piece of quality 3 costs 40 * 5 * 4 = 800 smelt points.
  state.cost = static_cast<std::int64_t>(kind.level) * 5 * (quality + 1);
  return state;
}

// Rolls only when there is no offer, so looking again shows the same piece. The reference leads
// into the role's features, which lets `forge` clear the offer in place.
ForgeState& currentOffer(Request& request) {
  ForgeState& state = request.role.features.of<ForgeState>();
  if (state.offer.qzid == 0) state = rollOffer(request.role, request);
  return state;
}

Json offerRecord(const Request& request, const ForgeState& state) {
  Json record = pieceRecord(request.role, state.offer, request.tables);
  record["COST"] = state.cost;
  return record;
}

Json showOffer(Request& request) { return offerRecord(request, currentOffer(request)); }

Json refreshOffer(Request& request) {
  Role& role = request.role;
  if (request.form.flag("high")) {
    require(role.drfmark > 0, "今日的钻石刷新次数已经用完");
    pay(role, {item::kDiamonds, kDiamondRefreshPrice}, request.tables);
    --role.drfmark;
  } else {
    require(role.scoin >= kStoneRefreshPrice, "当前石币不足以本次消耗");
    pay(role, {item::kStoneCoins, kStoneRefreshPrice}, request.tables);
  }
  const int luck = request.dice.between(1, 3);
  // Raised before the roll, so the refresh that fills the luck also yields the god piece. From 0
  // that takes 34 to 100 refreshes.
  role.gequipluk = std::min(kFullLuck, role.gequipluk + luck);

  ForgeState& state = role.features.of<ForgeState>();
  state = rollOffer(role, request);
  Json record = offerRecord(request, state);
  record["LUKR"] = luck;
  record["STONE"] = role.scoin;
  return record;
}

// Buys the current offer, rolling one first if there is none. Points and bag room are both checked
// before the points are taken.
Json forge(Request& request) {
  Role& role = request.role;
  ForgeState& state = currentOffer(request);
  require(role.smelt >= state.cost, "熔炼经验不足!");
  require(role.bagRoom() > 0, "背包已满,请先清理背包");

  role.smelt -= state.cost;
  const Piece& forged = role.add(state.offer);
  role.setMark(item::kTaskForge);
  Json answer = {{"QZID", forged.qzid}, {"GUID", forged.guid}, {"smelt", role.smelt}};
  // Back to a `qzid` of 0, so that the next look rolls a new offer and this one can't be bought
  // twice.
  state = ForgeState{};
  return answer;
}

}  // namespace

void addForgeRules(RuleBook& rules) {
  rules.add("/smelt", smelt);
  rules.add("/nfequip", showOffer);
  rules.add("/rforge", refreshOffer);
  rules.add("/forged", forge);
}

}  // namespace vaxo::server
