#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace vaxo {

/// A second client, in a process of its own, played through the driver's protocol against the
/// server of the journey's client.
class OtherClient {
 public:
  explicit OtherClient(int port);
  ~OtherClient();

  void wait(double seconds);
  void tap(std::string_view name);
  /// The first visible node with that whole text.
  void tapText(std::string_view text);
  void type(std::string_view name, std::string_view value);
  /// The answer to "screen", as it came.
  std::string screen();

  /// Types a chat line and sends it, then waits for it to travel.
  void say(std::string_view text, double pause);

  /// As a guest, on the server of that name, up to the hub.
  void enterGame(const std::string& serverName);

 private:
  std::string run(std::string_view action, const std::string& fields = "");

  TempFolder folder_;
  FILE* commands_ = nullptr;
  std::ifstream answers_;
};

}  // namespace vaxo
