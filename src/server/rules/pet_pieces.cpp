// Trading a stack of pet pieces for the pet that they make up, by the rows of PETPIECETABLE.

#include "server/model/records.h"
#include "server/model/rewards.h"
#include "server/rule_book.h"

namespace vaxo::server {
namespace {

/// A pet made of pieces has a talent of grade A or better in each of its four powers.
constexpr int kLeastTalentOfGradeA = 70;

/// The row whose exchange has this id, or null.
const Json* pieceRowOf(const std::string& id, const Tables& tables) {
  for (const Json& row : tables.raw("PETPIECETABLE")) {
    if (row.at("exc") == id) return &row;
  }
  return nullptr;
}

Json tradePieces(Request& request) {
  Role& role = request.role;
  const Json& row = *pieceRowOf(request.form.text("excid"), request.tables);
  const int piece = row.at("inqzid");
  const int pet = row.at("outqzid");
  require(role.penRoom() > 0, "兽栏已满,请先清理兽栏");
  pay(role, {piece, row.at("needcount").get<std::int64_t>()}, request.tables);

  role.add(rollPet(pet, request.dice, kLeastTalentOfGradeA));
  return Json::array({Reward{pet, 1}});
}

}  // namespace

void addPetPieceRules(RuleBook& rules) {
  rules.addExchanges(
      [](const std::string& id, const Tables& tables) { return pieceRowOf(id, tables) != nullptr; },
      tradePieces);
}

}  // namespace vaxo::server
