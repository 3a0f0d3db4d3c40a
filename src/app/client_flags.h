#pragma once

#include <optional>

#include "app/client.h"

namespace CLI {
class App;
}

namespace vaxo {

/// Adds --home, --login, --messages, --channel, --channel-login and --size.
void addClientFlags(CLI::App& flags, ClientOptions& options);
void addSizeFlag(CLI::App& flags, Size& screen);

/// Reads the command line. After --help, or one line about a bad flag, gives the exit code.
std::optional<int> parseFlags(CLI::App& flags, int argc, char** argv);

}  // namespace vaxo
