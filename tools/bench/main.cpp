/*
 * Runs the chosen benchmark parts in turn, all writing into one report, and prints it as a table
 * or as JSON. Progress and errors go to stderr, so stdout carries the report alone.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/client_flags.h"
#include "bench/measurements.h"
#include "bench/timing.h"
#include "engine/core/log.h"

namespace {

using namespace vaxo::bench;

// Parts run in this order. The help text of --only lists the names separately and has to be kept
// in step.
constexpr std::pair<std::string_view, void (*)(Report&)> kParts[] = {
    {"memory", measureMemory},   {"frames", measureFrames}, {"pages", measurePages},
    {"refetch", measureRefetch}, {"window", measureWindow}, {"soak", measureSoak},
};

int measure(int argc, char** argv) {
  bool json = false;
  std::string only;
  CLI::App flags("Measures the speed and the memory of Vaxo.", "vaxo-bench");
  flags.add_flag("--json", json, "Print one JSON object in place of the table");
  flags.add_option("--only", only, "memory, frames, pages, refetch, window or soak")
      ->type_name("PART");
  if (const auto exitCode = vaxo::parseFlags(flags, argc, argv)) return *exitCode;

  vaxo::log::setThreshold(vaxo::log::Level::kWarning);
  Report report;
  // The machine's speed wanders, so the floor is timed all through the run.
  std::vector<double> floors;
  for (const auto& [name, run] : kParts) {
    if (!only.empty() && name != only) continue;
    fmt::print(stderr, "Measuring: {}\n", name);
    // Timed on both sides of each part, so even a single part gives the median two values.
    floors.push_back(measureFloor());
    run(report);
    floors.push_back(measureFloor());
  }
  // Each part that runs leaves floors, so none means that no name matched.
  if (floors.empty()) throw std::runtime_error("there is no part named " + only);

  report.set("floor_ms", median(floors), "one blended 640x960 copy");
  fmt::print("{}", json ? report.json() : report.table());
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return measure(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "vaxo-bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
