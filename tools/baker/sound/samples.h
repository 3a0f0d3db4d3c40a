#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace vaxo::baker {

/// Half the mixer's rate: enough for soft sounds, and converted without a rough ratio.
inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

struct Frame {
  float left = 0;
  float right = 0;
};
using Stereo = std::vector<Frame>;

inline std::size_t sampleCount(double seconds) { return std::lround(seconds * kSampleRate); }

}  // namespace vaxo::baker
