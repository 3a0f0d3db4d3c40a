/*
 * Loads the JSON tables once, in the constructor, and answers lookups from memory. Every table
 * stays available in raw form, while equipment, pets and maps are also parsed into typed rows,
 * which pieceFor and piecesLike search. An unknown id refuses the request, but a missing table
 * throws a runtime_error. The lookups hand out references and pointers into the members, so these
 * must not outlive the Tables object.
 */
#include "server/model/tables.h"

#include <stdexcept>

#include "server/core/refusal.h"

namespace vaxo::server {
namespace {

constexpr std::string_view kUnknownId = "没有这件东西";

template <typename Row>
const Row& lookUp(const std::map<int, Row>& table, int id) {
  const auto found = table.find(id);
  require(found != table.end(), kUnknownId);
  return found->second;
}

// A row without NAME, LEVEL or POSITION throws and so stops the loading; the other columns fall
// back to a default. The same split between at() and value() holds for pets and maps.
PieceTemplate readPiece(int qzid, const Json& row) {
  return {.qzid = qzid,
          .name = row.at("NAME"),
          .level = row.at("LEVEL"),
          .slot = row.at("POSITION"),
          .weapon = row.value("MUTILATTACK", "normal"),
          .suit = row.value("SUIT", Suit::None)};
}

PetTemplate readPet(int qzid, const Json& row) {
  return {.qzid = qzid,
          .name = row.at("NAME"),
          .type = row.value("PETTYPE", 0),
          .stars = row.value("PETSTAR", 1),
          .elements = {row.value("NPOE", 0), row.value("NPOO", 0), row.value("NPOF", 0),
                       row.value("NPOW", 0)},
          .ridingMark = row.value("RIDINGTAG", 0)};
}

MapTemplate readMap(int id, const Json& row) {
  MapTemplate map{.id = id,
                  .name = row.at("MAPNAME"),
                  .unlockMark = row.value("UNLOCKMAP", 0),
                  .minLevel = row.at("MINLEVEL"),
                  .maxLevel = row.at("MAXLEVEL"),
                  .leastBeasts = row.at("MINMOBCOUNT"),
                  .mostBeasts = row.at("MAXMOBCOUNT"),
                  .fightSeconds = row.at("MAXTIME"),
                  .recommendedPower = row.at("RECOMMENDEDPOWER"),
                  .bossMark = row.at("UNFIGHTTAG"),
                  .nextMap = row.at("NEXTMAP")};
  for (const Json& pet : row.value("PETS", Json::array())) map.pets.push_back(pet.at("QZID"));
  return map;
}

template <typename Row>
std::map<int, Row> readRows(const Json& table, Row (*read)(int, const Json&)) {
  std::map<int, Row> rows;
  for (const auto& [key, row] : table.items()) {
    // The keys are ids written as text. One that doesn't start with a number makes stoi throw,
    // which ends the constructor.
    const int id = std::stoi(key);
    rows.emplace(id, read(id, row));
  }
  return rows;
}

}  // namespace

Tables::Tables(const std::filesystem::path& res) {
  if (!is_directory(res / "db")) throw std::runtime_error("no tables in " + res.string());
  for (const auto& file : std::filesystem::directory_iterator(res / "db")) {
    // The file name without its extension becomes the table's name, so PET.json is found as "PET".
    if (file.path().extension() == ".json") raw_[file.path().stem()] = readJsonFile(file.path());
  }
  // The typed maps can be built only after the loop, because a directory is read in no particular
  // order.
  pieces_ = readRows(raw("EQUIPMENT"), readPiece);
  pets_ = readRows(raw("PET"), readPet);
  maps_ = readRows(raw("MAP"), readMap);
}

const Json& Tables::raw(const std::string& table) const {
  const auto found = raw_.find(table);
  if (found == raw_.end()) throw std::runtime_error("the table " + table + " is missing");
  return found->second;
}

const Json& Tables::row(const std::string& table, int id) const {
  const Json& rows = raw(table);
  const auto found = rows.find(std::to_string(id));
  require(found != rows.end(), kUnknownId);
  return *found;
}

const PieceTemplate& Tables::piece(int qzid) const { return lookUp(pieces_, qzid); }
const PetTemplate& Tables::pet(int qzid) const { return lookUp(pets_, qzid); }
const MapTemplate& Tables::map(int id) const { return lookUp(maps_, id); }

const PieceTemplate& Tables::pieceFor(int slot, int level) const {
  // Levels within reach rank by their height, those beyond it as negatives. For level 20, pieces
  // of 10, 18 and 25 score 10, 18 and -25, so 18 wins; for level 5 all are negative and 10 wins.
  const auto fit = [level](const PieceTemplate& piece) {
    return piece.level <= level ? piece.level : -piece.level;
  };
  const PieceTemplate* best = nullptr;
  for (const auto& [qzid, piece] : pieces_) {
    if (piece.slot != slot || piece.suit != Suit::None) continue;
    // On a tie the earlier piece stays, which is the one with the lower qzid, as the map is sorted
    // by it.
    if (!best || fit(piece) > fit(*best)) best = &piece;
  }
  require(best, kUnknownId);
  return *best;
}

// The model itself is among the results when its own suit is asked for. The list is never empty:
// without a match the request is refused.
std::vector<const PieceTemplate*> Tables::piecesLike(const PieceTemplate& model, Suit suit) const {
  std::vector<const PieceTemplate*> alike;
  for (const auto& [qzid, piece] : pieces_) {
    if (piece.slot == model.slot && piece.level == model.level && piece.suit == suit) {
      alike.push_back(&piece);
    }
  }
  require(!alike.empty(), kUnknownId);
  return alike;
}

std::string Tables::nameOf(int qzid) const { return row("QZDB", qzid).at("NAME"); }

}  // namespace vaxo::server
