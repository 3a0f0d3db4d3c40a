#include "engine/frame_pacing.h"

#include <algorithm>

namespace vaxo {
namespace {

constexpr double kUnattendedFrameSeconds = 1.0 / 30;
/// What nobody sees only has to end about on time.
constexpr double kUnseenFrameSeconds = 0.1;
constexpr double kBackgroundMotionSeconds = 0.5;
constexpr double kLongestPause = 1;
/// A flung list has come to rest by then.
constexpr double kAttentionSeconds = 3;

double shortestPause(const FrameOutlook& outlook) {
  if (outlook.inBackground) return kUnseenFrameSeconds;
  return outlook.secondsSinceInput < kAttentionSeconds ? kShortestFrameSeconds
                                                       : kUnattendedFrameSeconds;
}

}  // namespace

double pauseBetweenFrames(const FrameOutlook& outlook) {
  double pause = outlook.nextTimer.value_or(kLongestPause);
  if (outlook.moves) {
    pause = std::min(pause, outlook.inBackground ? kBackgroundMotionSeconds : kUnseenFrameSeconds);
  }
  if (outlook.awaitsAnswer || (outlook.needsDrawing && !outlook.inBackground)) pause = 0;
  return std::clamp(pause, shortestPause(outlook), kLongestPause);
}

}  // namespace vaxo
