#include <cstdlib>
#include <ctime>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/client_flags.h"
#include "engine/core/log.h"
#include "tour/features.h"
#include "tour/tour.h"

namespace {

int walkTheTour(int argc, char** argv) {
  std::string folder;
  std::string only;
  vaxo::Size screen = vaxo::ClientOptions().screen;
  CLI::App flags("Walks every screen of Vaxo and writes a picture of each.", "vaxo-tour");
  flags.add_option("folder", folder, "Where the pictures go")->required();
  flags.add_option("--only", only, "Walk one feature alone")->type_name("FEATURE");
  vaxo::addSizeFlag(flags, screen);
  if (const auto exitCode = vaxo::parseFlags(flags, argc, argv)) return *exitCode;

  vaxo::log::setThreshold(vaxo::log::Level::kWarning);
  // The stops that wait for the family fights or the day's timed gifts are timed for a day in
  // China, as the tests walk them; in another zone those hours would not come round.
  setenv("TZ", "Asia/Shanghai", 1);
  tzset();
  vaxo::Tour tour(folder, screen);
  bool walked = false;
  for (const auto& [name, visit] : vaxo::kTourFeatures) {
    if (!only.empty() && name != only) continue;
    tour.walk(std::string(name), visit);
    walked = true;
  }
  if (!walked) throw std::runtime_error("there is no feature named " + only);
  if (only.empty()) tour.checkEveryLayoutWasShown();
  tour.writeContactSheet();

  for (const auto& problem : tour.problems()) std::cerr << "vaxo-tour: " << problem << '\n';
  std::cout << "The pictures are in " << folder << '\n';
  return tour.problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return walkTheTour(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "vaxo-tour: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
