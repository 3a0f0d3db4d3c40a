#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "server/core/json.h"

namespace vaxo::server {

inline constexpr int kSlotCount = 8;

enum class Suit { None, Holy, Bright, Dark };

/// Points from 0 to 10.
struct ElementPoints {
  int earth = 0;
  int water = 0;
  int fire = 0;
  int wind = 0;
};

struct PieceTemplate {
  int qzid = 0;
  std::string name;
  int level = 1;
  /// 1 to `kSlotCount`.
  int slot = 1;
  /// "normal", "bow" or "boomerang".
  std::string weapon;
  Suit suit = Suit::None;
};

struct PetTemplate {
  int qzid = 0;
  std::string name;
  int type = 0;
  int stars = 1;
  ElementPoints elements;
  /// The mark that lets a role ride it; 0 when nobody can.
  int ridingMark = 0;
};

struct MapTemplate {
  int id = 0;
  std::string name;
  int unlockMark = 0;
  int minLevel = 1;
  int maxLevel = 1;
  std::vector<int> pets;
  /// How many beasts attack at once, and how long such a fight takes on the screen.
  int leastBeasts = 1;
  int mostBeasts = 1;
  int fightSeconds = 1;
  /// The combat power at which the boss can be beaten.
  int recommendedPower = 0;
  int bossMark = 0;
  /// The map that beating the boss opens; 0 for none.
  int nextMap = 0;
};

/// The static tables that server and client share. Looking up an id that a table lacks refuses the
/// request.
class Tables {
 public:
  /// Reads every table in `res`/db.
  explicit Tables(const std::filesystem::path& res);

  /// A table as its file has it, for the columns that only one feature reads.
  const Json& raw(const std::string& table) const;
  const Json& row(const std::string& table, int id) const;

  const std::map<int, PieceTemplate>& pieces() const { return pieces_; }
  const std::map<int, PetTemplate>& pets() const { return pets_; }
  const std::map<int, MapTemplate>& maps() const { return maps_; }

  const PieceTemplate& piece(int qzid) const;
  const PetTemplate& pet(int qzid) const;
  const MapTemplate& map(int id) const;

  /// The best piece outside any suit for `slot` that needs no more than `level`, else the lowest.
  const PieceTemplate& pieceFor(int slot, int level) const;

  /// The pieces of a suit, or of none, with the slot and the level of `model`.
  std::vector<const PieceTemplate*> piecesLike(const PieceTemplate& model, Suit suit) const;

  /// The name that players know any template id by.
  std::string nameOf(int qzid) const;

 private:
  std::map<std::string, Json> raw_;
  std::map<int, PieceTemplate> pieces_;
  std::map<int, PetTemplate> pets_;
  std::map<int, MapTemplate> maps_;
};

}  // namespace vaxo::server
