/*
 * Turns a score into finished stereo samples. Notes are synthesised track by track into one shared
 * buffer, then the room is added, and the gain is set after it so that the level counts the
 * echoes. One random generator with its default seed serves all tracks, so an added note changes
 * the touch of those after it.
 */
#include "baker/sound/mix.h"

#include <algorithm>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include "baker/sound/reverb.h"

namespace vaxo::baker {
namespace {

constexpr double kSoftNote = 0.55;
/// No player strikes two notes alike.
constexpr double kUnevenness = 0.18;
/// Leaves room for effects on top of the music.
constexpr double kHighestPeak = 0.6;
/// What would be rounded to nothing but the last bit or two of a sample.
constexpr float kSilence = 1e-4f;

double secondsAt(const Score& score, int step) {
  return (step + (step % 2 == 1 ? score.swing : 0)) * score.step;
}

void addTrack(const Score& score, const Track& track, std::minstd_rand& random, Stereo& sound) {
  // From 0 at the left to a right angle at the right, so the squares of both gains keep the same
  // sum; the centre gets 0.71 on each side.
  const double angle = (track.pan + 1) * std::numbers::pi / 4;
  // A track repeats few notes many times, so each is synthesised once.
  std::map<std::pair<int, int>, Samples> played;
  for (const Note& note : readNotes(score, track)) {
    Samples& samples = played[{note.pitch, note.length}];
    if (samples.empty()) samples = playNote(track.instrument, note.pitch, note.length * score.step);

    const double touch = 1 - kUnevenness * random() / std::minstd_rand::max();
    const double gain = track.gain * touch * (note.soft ? kSoftNote : 1);
    const float left = gain * std::cos(angle);
    const float right = gain * std::sin(angle);
    std::size_t at = sampleCount(secondsAt(score, note.start));
    if (!score.loop) {
      sound.resize(std::max(sound.size(), at + samples.size()));
    } else if (at >= sound.size()) {
      throw std::runtime_error("a track is longer than the loop's chords");
    }
    for (const float sample : samples) {
      sound[at].left += left * sample;
      sound[at].right += right * sample;
      // In a loop this carries a release over into the start. Otherwise the buffer was grown to
      // fit the note.
      if (++at == sound.size()) at = 0;
    }
  }
}

float peakOf(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

double powerOf(Frame frame) { return (frame.left * frame.left + frame.right * frame.right) / 2; }

void setLevel(Stereo& sound, double decibels) {
  // The 1 keeps the window above zero for very short sounds.
  const std::size_t window = sound.size() / 10 + 1;
  double energy = 0;
  double loudest = 0;
  float peak = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    energy += powerOf(sound[i]) - (i >= window ? powerOf(sound[i - window]) : 0);
    loudest = std::max(loudest, energy);
    peak = std::max(peak, peakOf(sound[i]));
  }
  if (peak == 0) throw std::runtime_error("the sound is silent");
  // The lower gain wins. At -20 dB the target is 0.1, so a loudest window of 0.05 asks for 2, but
  // a peak of 0.4 allows only 1.5.
  const float gain =
      std::min(std::pow(10, decibels / 20) / std::sqrt(loudest / window), kHighestPeak / peak);
  for (Frame& frame : sound) frame = {gain * frame.left, gain * frame.right};
}

}  // namespace

Stereo mix(const Score& score) {
  Stereo sound;
  if (score.loop) sound.resize(sampleCount(score.step * score.stepsPerBar * score.chords.size()));
  std::minstd_rand random;
  for (const Track& track : score.tracks) addTrack(score, track, random, sound);
  addReverb(sound, score.reverb, score.reverbTime, score.loop);
  setLevel(sound, score.level);
  while (!score.loop && !sound.empty() && peakOf(sound.back()) < kSilence) sound.pop_back();
  return sound;
}

}  // namespace vaxo::baker
