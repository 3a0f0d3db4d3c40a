/*
 * Reads commands from standard input and flushes each answer at once, so that a program at the
 * other end of a pipe can wait for it before it sends the next. One driver, made from the flags,
 * lives until the input ends, so commands build on the state that earlier ones left.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/client_flags.h"
#include "driver/commands.h"
#include "driver/driver.h"

namespace {

int drive(int argc, char** argv) {
  vaxo::DriverOptions options{.time = static_cast<double>(vaxo::Clock().now())};
  CLI::App flags("Plays Vaxo without a window: one JSON command a line in, one answer a line out.",
                 "vaxo-drive");
  vaxo::addClientFlags(flags, options.client);
  flags.get_option("--home")->required();
  flags.add_option("--sample", options.sample, "The role that every account has")
      ->type_name("NAME")
      ->excludes("--login");
  flags.add_option("--time", options.time, "Where the clock starts (default: now)")
      ->type_name("EPOCH_SECONDS")
      ->check(CLI::Range(0.0, 1e11));
  flags.add_option("--seed", options.client.seed, "The seed of all chance")->type_name("N");
  if (const auto exitCode = vaxo::parseFlags(flags, argc, argv)) return *exitCode;
  // With a login server named by flag, no local one is started. A sample role would then have no
  // server to apply to, which is why the two flags exclude each other.
  options.ownServer = flags.count("--login") == 0;

  vaxo::Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << vaxo::runCommand(driver, line) << '\n' << std::flush;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return drive(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "vaxo-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
