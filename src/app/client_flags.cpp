/*
 * Binds command-line flags to the client's options and parses them. The flag functions register
 * callbacks that refer to the caller's options, so those must outlive the parse. During the parse
 * a callback checks its text and either stores a value or throws, and parseFlags turns what was
 * thrown into an exit code.
 */
#include "app/client_flags.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace vaxo {
namespace {

constexpr int kBadUsage = 2;
constexpr int kHighestPort = 65535;

/// 0 unless the whole text is a number.
int wholeNumber(std::string_view text) {
  // Trailing characters and overflow both give 0: "86x" stops early and "99999999999" does not fit
  // an int. A minus sign is accepted, so callers check the range.
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end() ? number : 0;
}

void addEndpoint(CLI::App& flags, const std::string& name, Endpoint& endpoint,
                 const std::string& help) {
  const auto read = [name, &endpoint](const std::string& text) {
    // The last colon splits the text: "localhost:8650" gives the host "localhost" and the port
    // 8650. Without a colon the port is 0, which the range check refuses.
    const auto colon = text.rfind(':');
    const int port = colon == text.npos ? 0 : wholeNumber(text.substr(colon + 1));
    if (colon == 0 || port < 1 || port > kHighestPort) {
      throw CLI::ValidationError(name, "expected HOST:PORT, got " + text);
    }
    endpoint = {text.substr(0, colon), port};
  };
  flags.add_option_function<std::string>(name, read, help)->type_name("HOST:PORT");
}

Size readScreenSize(const std::string& text) {
  constexpr float kTallestShape = 3;
  const auto cross = text.find('x');
  const auto width = static_cast<float>(wholeNumber(text.substr(0, cross)));
  const auto height =
      static_cast<float>(cross == text.npos ? 0 : wholeNumber(text.substr(cross + 1)));
  // For a width of 640 the tallest height is 1920. 960x640 is refused as landscape, and a bare
  // "640" because its height is 0.
  if (width <= 0 || height < width || height > width * kTallestShape) {
    throw CLI::ValidationError("--size", "expected a portrait size such as 640x960, got " + text);
  }
  return {width, height};
}

}  // namespace

void addClientFlags(CLI::App& flags, ClientOptions& options) {
  flags.add_option("--home", options.home, "The profile folder")->type_name("DIR");
  addEndpoint(flags, "--login", options.loginServer, "The login server");
  addEndpoint(flags, "--messages", options.messageServer,
              "The message server (default: the login server)");
  flags.add_option("--channel", options.channelId, "The sales channel's id")->type_name("ID");
  flags.add_flag("--channel-login", options.channelLogin, "Log in through the channel's SDK");
  addSizeFlag(flags, options.screen);
}

void addSizeFlag(CLI::App& flags, Size& screen) {
  const auto read = [&screen](const std::string& text) { screen = readScreenSize(text); };
  flags.add_option_function<std::string>("--size", read, "The screen's shape (default: 640x960)")
      ->type_name("WxH");
}

std::optional<int> parseFlags(CLI::App& flags, int argc, char** argv) {
  try {
    flags.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // --help arrives here as an exception too, with exit code 0; exit() prints the help text and
    // returns that code.
    if (error.get_exit_code() == 0) return flags.exit(error);
    fmt::print(stderr, "{}: {}\n", flags.get_name(), error.what());
    return kBadUsage;
  }
}

}  // namespace vaxo
