/*
 * Rewrites the player's stored item list on the driver's own server and walks the client to one
 * entry of it, allowing a fixed stretch of simulated time for the fetches.
 */
#include "driver/bag_roads.h"

#include <nlohmann/json.hpp>

#include "app/model/player.h"
#include "app/my_app.h"
#include "driver/roads.h"

namespace vaxo {
namespace {

/// From this id on, the role's counts are marks rather than items.
constexpr int kFirstMark = 40000;
constexpr double kFetchSeconds = 0.3;

}  // namespace

void keepOnlyItems(Driver& game, const std::vector<std::pair<int, std::int64_t>>& items) {
  const auto stored = nlohmann::json::parse(game.server().storedRole(app->player->name));
  nlohmann::json kept = nlohmann::json::array();
  for (const auto& entry : stored.at("items")) {
    // An entry is an array that starts with its id: 40000 is kept, while 39999 goes unless the
    // caller lists it.
    if (entry.at(0).get<int>() >= kFirstMark) kept.push_back(entry);
  }
  for (const auto& [qzid, count] : items) kept.push_back({qzid, count});
  changeRole(game, nlohmann::json{{"items", kept}}.dump(), kFetchSeconds);
}

void tapBagItem(Driver& game, const std::string& name) {
  game.tap(kBagTab);
  game.tap("Btn_Item_List");
  game.tap(byText(name));
  game.wait(kFetchSeconds);
}

}  // namespace vaxo
