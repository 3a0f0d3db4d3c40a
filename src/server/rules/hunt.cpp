// Hunting on the role's map.

#include <utility>

#include "server/model/ids.h"
#include "server/rule_book.h"
#include "server/rules/messages.h"
#include "server/wilds/spoils.h"

namespace vaxo::server {

namespace {

constexpr int kPaidHuntPrice = 30;
// Chances in percent.
constexpr double kPetChance = 60;
constexpr double kPieceChance = 50;
constexpr double kTreasureChance = 50;
constexpr int kLeastQuality = 1;
constexpr int kNotableStars = 4;

struct Hunter {
  static constexpr auto kKey = "hunter";
  bool hasHunted = false;
  VAXO_JSON_MEMBERS(Hunter, hasHunted)
};

Json catchPet(Request& request, const Finder& finder) {
  Role& role = request.role;
  const PetTemplate& kind = request.tables.pet(role.add(finder.pet()).qzid);
  if (kind.stars >= kNotableStars) {
    announce(request, role, {"[@@] 在捕猎中抓到了稀有宠物 [@@]！", {role.name, kind.name}});
  }
  return Reward{kind.qzid, 1};
}

Json findPiece(Role& role, const Finder& finder) {
  const Piece& piece = role.add(finder.piece(kLeastQuality));
  Json entry = Reward{piece.qzid, 1};
  // The result page tests for the first key and chooses the frame by the second.
  entry["QUALITY"] = piece.quality;
  entry["quality"] = piece.quality;
  return entry;
}

Json hunt(Request& request) {
  Role& role = request.role;
  const bool paid = request.form.flag("cast");
  if (paid) {
    pay(role, {item::kDiamonds, kPaidHuntPrice}, request.tables);
  } else {
    require(request.now.seconds() - role.lasthunt >= role.huntinterval,
            "还未到捕猎时间,请安心等待!!!!");
    role.lasthunt = request.now.seconds();
  }
  // The new-user guide goes on with the pet of the first hunt.
  const bool first = !std::exchange(role.features.of<Hunter>().hasHunted, true);

  const Finder finder(role, request);
  Json pets = Json::array();
  Json pieces = Json::array();
  Rewards treasures;
  if (role.penRoom() > 0 && (first || finder.lucky(kPetChance))) {
    pets.push_back(catchPet(request, finder));
  }
  if (role.bagRoom() > 0 && finder.lucky(kPieceChance)) pieces.push_back(findPiece(role, finder));
  // Diamonds never buy an empty hunt.
  if ((paid && pets.empty() && pieces.empty()) || finder.lucky(kTreasureChance)) {
    treasures = grant(role, {finder.treasure()}, request);
  }
  return {{"pet", pets}, {"equip", pieces}, {"treas", treasures}};
}

}  // namespace

void addHuntRules(RuleBook& rules) { rules.add("/hunt", hunt); }

}  // namespace vaxo::server
