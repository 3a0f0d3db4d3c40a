/*
 * Runs one game at a time, and gathers its pictures, the layouts seen and the problems met over
 * the whole tour. walk() runs a feature, which calls start() for each game it needs and shot() for
 * each picture. endGame() moves a game's diagnostics into the list of problems before the driver
 * goes. The layout check and the contact sheet draw on what all the walks have left behind, so
 * they come last.
 */
#include "tour/tour.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/layout_files.h"
#include "driver/covered_controls.h"

namespace vaxo {

namespace fs = std::filesystem;

Tour::Tour(fs::path folder, Size screen) : folder_(std::move(folder)), screen_(screen) {
  fs::create_directories(folder_);
}

// The previous game is ended first, so a Driver reference from an earlier call is no longer valid
// after this one. The tour's screen size replaces whatever size the options carry.
Driver& Tour::start(DriverOptions options) {
  endGame();
  options.client.screen = screen_;
  driver_ = std::make_unique<Driver>(std::move(options));
  return *driver_;
}

// Does nothing without a game, so both start() and walk() may call it at any time.
void Tour::endGame() {
  if (!driver_) return;
  for (const auto& error : Diagnostics::current().errors) problems_.push_back(error);
  for (const auto& path : Diagnostics::current().missing) problems_.push_back("missing: " + path);
  driver_.reset();
}

void Tour::shot(const std::string& name) {
  constexpr int kShrink = 2;
  driver_->shot(folder_ / (name + ".png"));
  const Bitmap& picture = driver_->picture();
  thumbnails_.push_back(picture.resized(picture.width() / kShrink, picture.height() / kShrink));

  // The node that holds a layout is named after its key.
  const auto screen = readScreen();
  for (const auto& node : screen) {
    if (const auto file = findLayoutFile(node.name)) layoutsShown_.insert(*file);
  }
  checkChatHandle(name, screen);
}

void Tour::checkChatHandle(const std::string& shotName, const std::vector<ScreenNode>& screen) {
  for (const auto& control : controlsCoveredBy(screen, kChatHandle)) {
    problems_.push_back(fmt::format("{} at {}x{}: the chat handle covers {}", shotName,
                                    screen_.width, screen_.height, control.name));
  }
}

// An exception ends this feature alone: it becomes a problem and the caller can go on with the
// next one.
void Tour::walk(const std::string& feature, void (*visit)(Tour&)) {
  try {
    visit(*this);
  } catch (const std::exception& error) {
    problems_.push_back(fmt::format("{}: {}", feature, error.what()));
    // There is no driver if the game itself failed to start, and then there is no screen to
    // picture.
    if (driver_) shot(feature + "_stuck");
  }
  endGame();
}

// Only meaningful after every feature has been walked, since layoutsShown_ grows with each
// picture.
void Tour::checkEveryLayoutWasShown() {
  for (const auto& entry : fs::directory_iterator(Resources::defaultRoot() / PAGE_FOLDER_PATH)) {
    const std::string file = PAGE_FOLDER_PATH + entry.path().filename().string();
    if (file.ends_with(FILEEXTENDS) && !layoutsShown_.contains(file)) {
      problems_.push_back("no picture shows " + file);
    }
  }
}

void Tour::writeContactSheet() {
  constexpr int kGap = 8;
  constexpr int kMostColumns = 10;
  // Without this return, columns would be 0 and the row count below would divide by it.
  if (thumbnails_.empty()) return;

  const int count = static_cast<int>(thumbnails_.size());
  const int columns = std::min(count, kMostColumns);
  const PixelRect cell = thumbnails_.front().bounds();
  // The rows are rounded up: 23 pictures make 10 columns and (23 + 9) / 10 = 3 rows. Picture 13
  // then lands in column 3 of row 1, both counted from 0. The extra kGap closes the right and
  // bottom edges.
  Bitmap sheet(columns * (cell.width + kGap) + kGap,
               (count + columns - 1) / columns * (cell.height + kGap) + kGap);
  for (int i = 0; i < count; ++i) {
    sheet.stretch(thumbnails_[i], cell,
                  {kGap + i % columns * (cell.width + kGap),
                   kGap + i / columns * (cell.height + kGap), cell.width, cell.height});
  }
  if (!sheet.savePng(folder_ / "contact_sheet.png")) {
    problems_.emplace_back("cannot write the contact sheet");
  }
}

}  // namespace vaxo
