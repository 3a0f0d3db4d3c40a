#pragma once

#include <vector>

#include "baker/sound/samples.h"

namespace vaxo::baker {

/// A sine wave at a multiple of the note's frequency. `decay` is the time in seconds in which it
/// falls to about a third; 0 sustains it.
struct Partial {
  double ratio = 1;
  double gain = 1;
  double decay = 0;
};

/// A band of noise around a multiple of the note's frequency. It follows every change of pitch.
struct Noise {
  double ratio = 1;
  double gain = 0;
  double decay = 0;
  /// Higher is narrower: 1 hisses, 10 whistles.
  double sharpness = 1;
};

/// Times are in seconds and changes of pitch in semitones.
struct Instrument {
  std::vector<Partial> partials;
  Noise noise;
  double attack = 0.004;
  /// How long a note sounds on after its end.
  double release = 0.1;
  /// A note starts this far off its pitch, and settles with the time constant `bendTime`.
  double bend = 0;
  double bendTime = 0.05;
  /// A steady slide, per second.
  double slide = 0;
  double vibrato = 0;
  double vibratoRate = 5;
};

/// One note, with its release. `pitch` counts semitones, with 69 at 440 Hz.
Samples playNote(const Instrument& instrument, int pitch, double seconds);

}  // namespace vaxo::baker
