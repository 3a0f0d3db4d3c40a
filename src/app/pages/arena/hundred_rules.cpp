/*
 * Turns the venue answer into teams, ranks elements and names reward bands. A team that can't be
 * read is kept apart from an empty one, because callers skip the first and show the second.
 */
#include "app/pages/arena/hundred_rules.h"

#include <algorithm>

#include <fmt/core.h>

namespace vaxo {
namespace {

// The index of a key is also its index in ElementValues, so the two orders must stay the same.
constexpr std::array<std::string_view, 4> kElementKeys{"npoe", "npoo", "npow", "npof"};
constexpr int kFloorsPerBand = 10;
constexpr int kTopBand = 100;

VenueEntry readEntry(const Json& record) {
  VenueEntry entry{.qzid = record["qzid"].toInt(),
                   .roleImageId = record["roleImageId"].toInt(),
                   .name = record["name"].text(),
                   .level = record["level"].toInt(),
                   .cur_hp = record["cur_hp"].number().value_or(0),
                   .hp = record["hp"].number().value_or(0)};
  for (std::size_t i = 0; i < kElementKeys.size(); ++i) {
    entry.elements[i] = record[kElementKeys[i]].toInt().value_or(0);
  }
  return entry;
}

std::optional<VenueTeam> readTeam(const Json& list) {
  // Some encoders can't tell an empty list from an empty object.
  if (!list.isList() && !(list.isObject() && list.size() == 0)) return std::nullopt;
  VenueTeam team;
  for (VenueEntry& entry : readList(list, readEntry)) {
    // Only the role lacks a qzid. Should several entries lack one, the last becomes the role.
    if (entry.qzid) {
      team.pets.push_back(std::move(entry));
    } else {
      team.role = std::move(entry);
    }
  }
  return team;
}

std::string bandName(int band) {
  if (band <= 0) return "暂无奖励";
  return band >= kTopBand ? "百层奖励" : fmt::format("{}层奖励", band);
}

}  // namespace

bool VenueTeam::dead() const {
  const auto alive = [](const VenueEntry& entry) { return entry.cur_hp > 0; };
  // The test for members comes first, since none_of is true for an empty list and a party that
  // doesn't exist would count as dead.
  return !empty() && !(role && alive(*role)) && std::ranges::none_of(pets, alive);
}

VenueCache readVenueCache(const Json& answer) {
  const Json floor = answer["floor"];
  // An absent floor gives an empty team, which clears the opponents; one that is present but no
  // list gives nothing and leaves them as they are.
  return {readTeam(answer["role"]), floor.present() ? readTeam(floor) : VenueTeam{}};
}

std::vector<std::string_view> strongestElements(const ElementValues& points) {
  std::array order{0, 1, 2, 3};
  // The stable sort keeps equal elements in key order: points {5, 9, 9, 0} give "npoo", then
  // "npow".
  std::ranges::stable_sort(order, std::greater{}, [&](int element) { return points[element]; });
  std::vector<std::string_view> keys;
  for (const int element : {order[0], order[1]}) {
    // Fewer than two keys come back when points are lacking: {0, 0, 3, 0} gives "npow" alone.
    if (points[element] > 0) keys.push_back(kElementKeys[element]);
  }
  return keys;
}

BandNames bandNames(int floors) {
  // The whole-number division rounds down to a ten: 95 gives 90, with 100 next. At 100 both names
  // are the top one, since bandName treats everything from 100 on alike.
  const int band = floors / kFloorsPerBand * kFloorsPerBand;
  return {bandName(band), bandName(band + kFloorsPerBand)};
}

}  // namespace vaxo
