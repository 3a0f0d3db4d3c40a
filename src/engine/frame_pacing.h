#pragma once

#include <optional>

namespace vaxo {

/// No two frames are closer together, whatever asks for them.
inline constexpr double kShortestFrameSeconds = 1.0 / 60;

/// What is going on at the end of a frame.
struct FrameOutlook {
  bool inBackground = false;
  double secondsSinceInput = 0;
  /// In seconds.
  std::optional<double> nextTimer;
  bool awaitsAnswer = false;
  /// Whether any action runs, seen or not.
  bool moves = false;
  bool needsDrawing = false;
};

/// The seconds from that frame to the next, unless input comes first. The game is left alone for
/// hours, so it runs at full rate only while the player handles it.
double pauseBetweenFrames(const FrameOutlook& outlook);

}  // namespace vaxo
