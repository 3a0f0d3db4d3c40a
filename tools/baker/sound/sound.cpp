/*
 * Reads a score from JSON, has it mixed, and packs the samples into a 16-bit stereo WAV file held
 * in a string.
 */
#include "baker/sound/sound.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "baker/sound/mix.h"

namespace vaxo::baker {

// Fields that the JSON leaves out keep the defaults of their struct. The macros must stay in the
// namespace of the types, where the library looks up their conversions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Partial, ratio, gain, decay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Noise, ratio, gain, decay, sharpness)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Instrument, partials, noise, attack, release, bend,
                                                bendTime, slide, vibrato, vibratoRate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Track, instrument, notes, from, until, transpose,
                                                gain, pan)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Score, tracks, step, stepsPerBar, chords, loop,
                                                swing, reverb, reverbTime, level)

namespace {

template <class Integer>
void append(std::string& bytes, Integer value) {
  // Lowest byte first, as WAV wants it. The type sets the width: a 16-bit 16 becomes the bytes 16
  // and 0.
  for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string wavFile(const Stereo& sound) {
  constexpr std::uint16_t kPcm = 1;
  constexpr std::uint16_t kChannels = 2;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kFrameBytes = kChannels * kBits / 8;
  constexpr std::uint32_t kFormatBytes = 16;
  // What follows the size field, up to the samples: 4 for WAVE, 8 + 16 for the format chunk and 8
  // for the head of the data chunk.
  constexpr std::uint32_t kHeaderRestBytes = 36;
  const std::uint32_t dataBytes = sound.size() * kFrameBytes;

  std::string bytes = "RIFF";
  append(bytes, kHeaderRestBytes + dataBytes);
  bytes += "WAVEfmt ";
  append(bytes, kFormatBytes);
  append(bytes, kPcm);
  append(bytes, kChannels);
  append<std::uint32_t>(bytes, kSampleRate);
  append<std::uint32_t>(bytes, kSampleRate * kFrameBytes);
  append(bytes, kFrameBytes);
  append(bytes, kBits);
  bytes += "data";
  append(bytes, dataBytes);
  for (const Frame& frame : sound) {
    // The mix holds peaks to 0.6, so values stay near 19660 at most and fit 16 bits.
    append<std::int16_t>(bytes, frame.left * INT16_MAX);
    append<std::int16_t>(bytes, frame.right * INT16_MAX);
  }
  return bytes;
}

}  // namespace

std::string renderSound(const nlohmann::json& score) { return wavFile(mix(score.get<Score>())); }

}  // namespace vaxo::baker
