#pragma once

#include <string>
#include <string_view>

namespace vaxo::baker {

/// The PNG files of one drawing.
struct Picture {
  std::string plain;  ///< One pixel for each point.
  std::string dense;  ///< Two pixels for each point, for dense displays.
};

/// Renders SVG text whose width and height are its size in points. Throws on a faulty drawing.
Picture renderPicture(std::string_view svg);

}  // namespace vaxo::baker
