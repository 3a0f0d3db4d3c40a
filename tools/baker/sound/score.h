#pragma once

#include <string>
#include <vector>

#include "baker/sound/instrument.h"

namespace vaxo::baker {

/// What one instrument plays. `notes` is a row of words, each of which lasts one step:
///
///     C4 F#5 Bb3   a note            .   holds the notes before it
///     1 to 9       that tone of      -   a rest
///                  the bar's chord   |   a bar line, which is checked and takes no time
///     C4+E4, 3+4   notes together    C4? a soft note
struct Track {
  Instrument instrument;
  std::string notes;
  /// The first bar, counted from 0.
  int from = 0;
  /// The row repeats until this bar begins. With 0 it is played once.
  int until = 0;
  int transpose = 0;
  double gain = 1;
  /// From -1, left, to 1, right.
  double pan = 0;
};

/// A piece of music or a sound effect, as written in content/sounds.
struct Score {
  std::vector<Track> tracks;
  /// The length of a step, in seconds.
  double step = 0.25;
  int stepsPerBar = 8;
  /// The pitches of each bar's chord.
  std::vector<std::vector<int>> chords;
  /// Makes the sound exactly as long as its chords, and lets its end ring on into its start.
  bool loop = false;
  /// Delays every second step by this part of a step.
  double swing = 0;
  /// How much of the room is heard, from 0 to 1, and the seconds in which it dies away.
  double reverb = 0;
  double reverbTime = 1;
  /// The level of the loudest tenth of the sound, in decibels of full scale.
  double level = -20;
};

struct Note {
  int pitch = 0;
  /// In steps.
  int start = 0;
  int length = 1;
  bool soft = false;
};

/// Throws on a word that is no note, and on a bar of the wrong length.
std::vector<Note> readNotes(const Score& score, const Track& track);

}  // namespace vaxo::baker
