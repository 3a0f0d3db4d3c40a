/*
 * Runs the server as a process: flags are parsed over defaults, the server is built, and the main
 * thread then sleeps until SIGINT or SIGTERM. The exit status is 0 after a normal stop, 2 for bad
 * flags and the general failure code for other exceptions.
 */
#include <csignal>
#include <cstdlib>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/local_server.h"

namespace {

namespace fs = std::filesystem;
using vaxo::server::LocalServer;

constexpr int kDefaultPort = 8650;
constexpr int kBadUsage = 2;

// An empty XDG_DATA_HOME counts as unset. Without HOME too, the folder lies under the working
// directory.
fs::path defaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fs::path(data) / "vaxo/server";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/vaxo/server";
}

/// Whoever waits for the file never finds it half written.
void writePortFile(const fs::path& file, int port) {
  const fs::path draft = file.string() + ".new";
  // The flush brings write errors to light before the rename puts the draft in place.
  if (!(std::ofstream(draft) << port << '\n' << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(draft, file);
}

void serveUntilStopped(const LocalServer::Options& options, const fs::path& portFile) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Its threads inherit the blocked signals. Leaving this function after the wait destroys it,
  // which shuts the listener down.
  const LocalServer server(options);
  if (!portFile.empty()) writePortFile(portFile, server.port());
  fmt::print(stderr, "vaxo-server: listening on {}:{}\n", options.host, server.port());
  int received = 0;
  sigwait(&stopSignals, &received);
}

int serve(int argc, char** argv) {
  LocalServer::Options options{.port = kDefaultPort};
  std::string data = defaultDataFolder();
  std::string portFile;

  CLI::App flags("The local server of Vaxo.");
  // Has to precede the options, which copy these defaults when added; the help then shows their
  // initial values.
  flags.option_defaults()->always_capture_default();
  flags.add_option("--host", options.host, "IPv4 address to listen on");
  flags.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
      ->check(CLI::Range(0, 65535));
  flags.add_option("--data", data, "Folder of the database");
  flags.add_option("--sample", options.sample, "Gives every account this role, such as veteran");
  flags.add_option("--port-file", portFile, "File that receives the port once the server listens");

  try {
    flags.parse(argc, argv);
    options.database = fs::path(data) / "server.db";
    // Finds the resources beside the executable, whatever the working directory is.
    options.res = fs::read_symlink("/proc/self/exe").parent_path() / "res";
    serveUntilStopped(options, portFile);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return flags.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "vaxo-server: {} (see --help)\n", error.what());
    return kBadUsage;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return serve(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vaxo-server: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
