#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace vaxo {

/// In the order that settles ties: earth, water, wind, fire.
using ElementValues = std::array<int, 4>;

/// One of the run's party, or of a floor's opponents.
struct VenueEntry {
  /// A pet's template; the role has none.
  std::optional<int> qzid;
  std::optional<int> roleImageId;
  std::optional<std::string> name;
  std::optional<int> level;
  double cur_hp = 0;
  double hp = 0;
  ElementValues elements{};
};

/// A role and the pets that follow it.
struct VenueTeam {
  std::optional<VenueEntry> role;
  std::vector<VenueEntry> pets;

  bool empty() const { return !role && pets.empty(); }
  /// It has members, and none of them is alive.
  bool dead() const;
};

/// The state of the hundred-opponent run. A side that is nothing leaves the page as it is.
struct VenueCache {
  /// Empty while no run is under way.
  std::optional<VenueTeam> role;
  std::optional<VenueTeam> floor;
};

VenueCache readVenueCache(const Json& answer);

/// The keys of the two strongest elements, without those that have no points.
std::vector<std::string_view> strongestElements(const ElementValues& points);

/// The names of the reward that this many floors earn, and of the one after it.
struct BandNames {
  std::string today;
  std::string next;
};

BandNames bandNames(int floors);

}  // namespace vaxo
