#include "baker/sound/instrument.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <random>

namespace vaxo::baker {
namespace {

using std::numbers::pi;

/// The pitch is worked out once for this many samples.
constexpr std::size_t kBlock = 16;
constexpr int kTableBits = 13;
/// In cycles per sample. A partial above it would fold back as a false note.
constexpr double kHighestFrequency = 0.45;
constexpr float kInaudible = 1e-4f;
/// Players let a held note stand for a moment before it starts to sway.
constexpr double kVibratoOnset = 0.35;

/// The sine of a phase whose full turn is 2^32.
float sine(std::uint32_t phase) {
  static const auto table = [] {
    std::array<float, 1 << kTableBits> values;
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = std::sin(2 * pi * i / values.size());
    return values;
  }();
  return table[phase >> (32 - kTableBits)];
}

float decayPerSample(double seconds) {
  return seconds > 0 ? std::exp(-1 / (seconds * kSampleRate)) : 1;
}

/// The note's frequency in each block, in cycles per sample.
std::vector<double> pitchCurve(const Instrument& instrument, int pitch, std::size_t blocks) {
  std::vector<double> curve(blocks);
  for (std::size_t block = 0; block < blocks; ++block) {
    const double time = static_cast<double>(block * kBlock) / kSampleRate;
    const double sway = std::min(1.0, time / kVibratoOnset) * instrument.vibrato *
                        std::sin(2 * pi * instrument.vibratoRate * time);
    const double semitones = pitch - 69 + sway + instrument.slide * time +
                             instrument.bend * std::exp(-time / instrument.bendTime);
    curve[block] = 440 * std::exp2(semitones / 12) / kSampleRate;
  }
  return curve;
}

void addPartial(const Partial& partial, const std::vector<double>& curve, Samples& note) {
  const float fall = decayPerSample(partial.decay);
  float gain = partial.gain;
  std::uint32_t phase = 0;
  for (std::size_t block = 0; block < curve.size() && gain > kInaudible; ++block) {
    const double frequency = curve[block] * partial.ratio;
    const float audible = frequency < kHighestFrequency;
    const auto step = static_cast<std::uint32_t>(std::min(frequency, kHighestFrequency) * 0x1p32);
    for (std::size_t i = block * kBlock; i < (block + 1) * kBlock; ++i) {
      note[i] += audible * gain * sine(phase);
      phase += step;
      gain *= fall;
    }
  }
}

/// White noise through a state-variable band-pass filter, which stays stable while it is swept.
void addNoise(const Noise& noise, const std::vector<double>& curve, Samples& note) {
  std::minstd_rand random;
  const float fall = decayPerSample(noise.decay);
  const float damping = 1 / noise.sharpness;
  float gain = noise.gain;
  float band = 0;
  float low = 0;
  for (std::size_t block = 0; block < curve.size() && gain > kInaudible; ++block) {
    const float g = std::tan(pi * std::min(curve[block] * noise.ratio, kHighestFrequency));
    // Makes any band about as loud as a partial of the same gain.
    const float evenness = std::sqrt(1.5f * damping * (1 + g * (g + damping)) / g);
    for (std::size_t i = block * kBlock; i < (block + 1) * kBlock; ++i) {
      const float white = 2.0f * random() / static_cast<float>(std::minstd_rand::max()) - 1;
      const float passed = (band + g * (white - low)) / (1 + g * (g + damping));
      band = 2 * passed - band;
      low += 2 * g * passed;
      note[i] += gain * evenness * passed;
      gain *= fall;
    }
  }
}

void shape(const Instrument& instrument, Samples& note) {
  const std::size_t attack = std::min(note.size(), sampleCount(instrument.attack));
  for (std::size_t i = 0; i < attack; ++i) {
    const float part = static_cast<float>(i) / attack;
    note[i] *= part * part * (3 - 2 * part);
  }
  const std::size_t release = std::min(note.size(), sampleCount(instrument.release));
  for (std::size_t i = 0; i < release; ++i) {
    const float part = static_cast<float>(i) / release;
    note[note.size() - 1 - i] *= part * part;
  }
}

}  // namespace

Samples playNote(const Instrument& instrument, int pitch, double seconds) {
  const std::size_t blocks = sampleCount(seconds + instrument.release) / kBlock;
  const std::vector<double> curve = pitchCurve(instrument, pitch, blocks);
  Samples note(blocks * kBlock);
  for (const Partial& partial : instrument.partials) addPartial(partial, curve, note);
  addNoise(instrument.noise, curve, note);
  shape(instrument, note);
  return note;
}

}  // namespace vaxo::baker
