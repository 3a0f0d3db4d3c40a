/*
 * Turns the figures that the measurements set into a table for people and a line of JSON for
 * programs. Values are kept as they were set, and are divided by the floor only when shown, so the
 * floor may be set at any time before that. The list of rows decides the order, the units and the
 * targets of both outputs.
 */
#include "bench/report.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace vaxo::bench {
namespace {

struct Row {
  std::string key;
  std::string unit;
  /// The most that is allowed.
  std::optional<double> target;
};

constexpr auto kFloors = "floors";

// A new figure needs a row here: a key without one can be set, but turns up in neither output.
const Row kRows[] = {
    {"floor_ms", "ms", std::nullopt},
    {"hub_frame", kFloors, 3},
    {"battle_frame", kFloors, 3},
    {"scroll_frame", kFloors, 5},
    {"open_page", kFloors, 16},
    {"first_open_page", kFloors, 16},
    {"refetch", kFloors, 10},
    {"refetch_growth", "times", 11},
    {"refetch_grown_ms", "ms", std::nullopt},
    {"start", kFloors, 300},
    {"battle_cpu_percent", "%", 2},
    {"hidden_cpu_percent", "%", 0.2},
    {"hidden_frames", "frames", 0},
    {"hidden_grown_cpu_percent", "%", std::nullopt},
    {"peak_rss_mb", "MB", 100},
    {"window_pss_mb", "MB", std::nullopt},
    {"pss_mb", "MB", 50},
    {"pss_growth_mb", "MB", 10},
    {"soak_growth_percent", "%", 2},
};

// Rounds to three decimals. With a floor of 2 ms, 12.3456 ms become 6.1728 floors and then 6.173.
// Figures in other units are only rounded.
double shownValue(const Row& row, double value, double floorMs) {
  return std::round((row.unit == kFloors ? value / floorMs : value) * 1000) / 1000;
}

}  // namespace

// Setting a key again replaces both its value and its remark.
void Report::set(const std::string& key, double value, std::string remark) {
  figures_[key] = {value, std::move(remark)};
}

std::string Report::table() const {
  constexpr auto kLine = "{:<20} {:>8} {:<7} {:>6}  {:<7} {}\n";
  std::string text = fmt::format(kLine, "figure", "value", "", "target", "", "");
  for (const Row& row : kRows) {
    if (!figures_.contains(row.key)) continue;
    const Figure& figure = figures_.at(row.key);
    // at() throws when the floor has not been set, even for a row in another unit. A report
    // without figures never gets here.
    const double value = shownValue(row, figure.value, figures_.at("floor_ms").value);
    const auto target = row.target ? fmt::format("<= {}", *row.target) : "";
    // Judges the value with three decimals, though two are printed. Against a target of 3, 3.0004
    // is rounded to 3 and met, while 3.004 is printed as 3.00 and MISSED.
    const auto verdict = !row.target ? "" : value <= *row.target ? "met" : "MISSED";
    text += fmt::format(kLine, row.key, fmt::format("{:.2f}", value), row.unit, target, verdict,
                        figure.remark);
  }
  if (!details_.empty()) text += fmt::format("\n{}\n", fmt::join(details_, "\n"));
  return text;
}

std::string Report::json() const {
  std::vector<std::string> members;
  for (const Row& row : kRows) {
    if (!figures_.contains(row.key)) continue;
    const double value = shownValue(row, figures_.at(row.key).value, figures_.at("floor_ms").value);
    members.push_back(fmt::format("\"{}\":{}", row.key, value));
  }
  // The doubled braces print as single ones, so a report without figures gives {}.
  return fmt::format("{{{}}}\n", fmt::join(members, ","));
}

}  // namespace vaxo::bench
