/*
 * Starts the desktop client: main hands over to play, which fills in default options, lets the
 * command line change them, then creates the client and runs its window. Exceptions derived from
 * std::exception end up in main as one line on stderr and a failing exit code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/client_flags.h"
#include "engine/core/clock.h"
#include "engine/window.h"

namespace {

std::filesystem::path defaultProfile() {
  // An empty variable counts as unset; otherwise the profile would become the relative path
  // "vaxo".
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::filesystem::path(data) / "vaxo";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/vaxo";
}

int play(int argc, char** argv) {
  vaxo::ClientOptions options{
      .home = defaultProfile(), .seed = std::random_device()(), .onDesktop = true};
  CLI::App flags("Vaxo, an idle role-playing game.", "vaxo");
  vaxo::addClientFlags(flags, options);
  // Parsing can already settle the exit code, in which case neither client nor window is created.
  if (const auto exitCode = vaxo::parseFlags(flags, argc, argv)) return *exitCode;

  const vaxo::Clock clock;
  vaxo::Client client(options);
  const auto window = vaxo::Window::open(client.platform(), "Vaxo");
  if (!window) throw std::runtime_error("cannot open a window: " + window.error());
  (*window)->run();
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return play(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vaxo: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
