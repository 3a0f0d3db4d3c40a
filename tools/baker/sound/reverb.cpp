#include "baker/sound/reverb.h"

#include <algorithm>
#include <array>

namespace vaxo::baker {
namespace {

/// In samples. They are primes, so that their echoes never line up.
constexpr std::array<std::size_t, 8> kEchoLengths{601, 733, 887, 1031, 1213, 1399, 1601, 1823};
constexpr std::array<std::size_t, 3> kSmearLengths{71, 173, 281};
constexpr float kSmear = 0.6f;
/// The part of the treble that survives one echo.
constexpr float kBrightness = 0.65f;
/// Keeps what lies below some 180 Hz out of the room, where it would only rumble.
constexpr float kBassCut = 0.05f;
/// Too small to hear, but it keeps a dying echo out of the slow denormal numbers.
constexpr float kFloor = 1e-12f;

class Delay {
 public:
  explicit Delay(std::size_t length) : samples_(length) {}

  float oldest() const { return samples_[next_]; }
  void push(float sample) {
    samples_[next_] = sample + kFloor;
    if (++next_ == samples_.size()) next_ = 0;
  }

 private:
  Samples samples_;
  std::size_t next_ = 0;
};

/// A network of delays that all feed each other.
class Room {
 public:
  explicit Room(double seconds) {
    for (const std::size_t length : kSmearLengths) smears_.emplace_back(length);
    for (const std::size_t length : kEchoLengths) {
      const float loss = std::pow(0.001, length / (seconds * kSampleRate));
      echoes_.push_back({Delay(length), loss});
    }
  }

  Frame answer(Frame frame) {
    float input = (frame.left + frame.right) / 2 + kFloor;
    bass_ += kBassCut * (input - bass_);
    input -= bass_;
    for (Delay& smear : smears_) {
      const float fed = input + kSmear * smear.oldest();
      input = smear.oldest() - kSmear * fed;
      smear.push(fed);
    }

    float sum = 0;
    for (Echo& echo : echoes_) {
      echo.heard += kBrightness * (echo.loss * echo.delay.oldest() - echo.heard);
      sum += echo.heard;
    }
    const float shared = 2 * sum / kEchoLengths.size();
    for (Echo& echo : echoes_) echo.delay.push(input + echo.heard - shared);
    return {(echoes_[0].heard - echoes_[2].heard + echoes_[5].heard - echoes_[7].heard) / 2,
            (echoes_[1].heard - echoes_[3].heard + echoes_[4].heard - echoes_[6].heard) / 2};
  }

 private:
  struct Echo {
    Delay delay;
    float loss;
    float heard = 0;
  };

  float bass_ = 0;
  std::vector<Delay> smears_;
  std::vector<Echo> echoes_;
};

}  // namespace

void addReverb(Stereo& sound, double amount, double seconds, bool loops) {
  if (amount <= 0) return;
  Room room(seconds);
  const std::size_t tail = sampleCount(seconds);
  if (loops) {
    const std::size_t lead = std::min(2 * tail, sound.size());
    for (std::size_t i = sound.size() - lead; i < sound.size(); ++i) room.answer(sound[i]);
  } else {
    sound.resize(sound.size() + tail);
  }
  for (Frame& frame : sound) {
    const Frame echo = room.answer(frame);
    frame.left += amount * echo.left;
    frame.right += amount * echo.right;
  }
}

}  // namespace vaxo::baker
