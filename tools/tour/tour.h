#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace vaxo {

/// A walk through the game's screens by real taps, with a picture of each.
class Tour {
 public:
  Tour(std::filesystem::path folder, Size screen);

  /// Starts the game afresh, on a new profile and server.
  Driver& start(DriverOptions options = {});
  /// Writes what is on the screen as `name`.png.
  void shot(const std::string& name);

  /// Walks one feature's screens and notes what goes wrong on the way.
  void walk(const std::string& feature, void (*visit)(Tour&));
  /// Notes every baked layout that no picture has shown.
  void checkEveryLayoutWasShown();
  void writeContactSheet();

  const std::vector<std::string>& problems() const { return problems_; }

 private:
  void endGame();
  /// Notes each control that the chat handle lies over, where the player can't tap it.
  void checkChatHandle(const std::string& shotName, const std::vector<ScreenNode>& screen);

  std::filesystem::path folder_;
  Size screen_;
  std::unique_ptr<Driver> driver_;
  std::vector<Bitmap> thumbnails_;
  std::set<std::string> layoutsShown_;
  std::vector<std::string> problems_;
};

}  // namespace vaxo
