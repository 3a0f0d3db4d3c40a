#pragma once

#include <algorithm>

#include "support/stage_fixture.h"
#include "support/temp_folder.h"

namespace vaxo {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Size s, std::ostream* out) { *out << s.width << " x " << s.height; }
inline void PrintTo(Rect r, std::ostream* out) {
  *out << r.width << " x " << r.height << " at (" << r.x << ", " << r.y << ')';
}

/// A canvas whose resources are the game's, plus files that the test writes. "red.png" and
/// "blue.png" are there from the start, 40 x 20 points of one colour.
class WidgetFixture : private TempFolder, public StageFixture {
 protected:
  static constexpr Color kRed = Color::rgb(0xff0000);
  static constexpr Color kBlue = Color::rgb(0x0000ff);

  WidgetFixture() : StageFixture(path()) {
    std::filesystem::create_directory_symlink(Resources::defaultRoot() / "VAXO_ALL",
                                              path() / "VAXO_ALL");
    writeImage("red.png", kRed);
    writeImage("blue.png", kBlue);
  }

  using TempFolder::write;

  void writeImage(const std::string& file, Color color) const {
    Bitmap bitmap(40, 20);
    std::fill_n(bitmap.data(), bitmap.width() * bitmap.height(), premultiplied(color));
    write(file, "");
    bitmap.savePng(path() / file);
  }

  template <class T, class... Args>
  T& show(Args&&... args) {
    return stage.scene().add<T>(std::forward<Args>(args)...);
  }

  /// The colour on the screen at a canvas point.
  Color colorAt(int x, int y) { return picture().at(x, picture().height() - 1 - y); }
};

}  // namespace vaxo
