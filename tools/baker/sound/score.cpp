/*
 * Expands a track's row of words into notes with absolute pitches, starts and lengths in steps.
 * The row is read again and again from the track's first bar, and the step count carries over
 * between passes, so chord tones follow the bar in which each pass lands.
 */
#include "baker/sound/score.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace vaxo::baker {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

int namedPitch(const std::string& name) {
  // A letter's index is its semitone above C, and the blanks stand for the black keys. Bb3 gives
  // 12 * 4 + 11 - 1 = 58.
  constexpr std::string_view kScale = "C D EF G A B";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if (name.size() != 2u + sharp + flat || kScale.find(name[0]) == std::string_view::npos ||
      !std::isdigit(name.back())) {
    throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
  }
  const int octave = name.back() - '0';
  return 12 * (octave + 1) + static_cast<int>(kScale.find(name[0])) + sharp - flat;
}

int pitchOf(const std::string& name, const Score& score, int step) {
  if (name.size() != 1 || !std::isdigit(name[0])) return namedPitch(name);
  const std::size_t bar = step / score.stepsPerBar;
  // A "0" wraps round to a huge index, which the check below rejects.
  const std::size_t tone = name[0] - '1';
  if (bar >= score.chords.size() || tone >= score.chords[bar].size()) {
    throw std::runtime_error(fmt::format("bar {} has no chord tone {}", bar, name));
  }
  return score.chords[bar][tone];
}

/// Appends one pass through the track's row, and gives the step that follows it.
int readRow(const Score& score, const Track& track, int step, std::vector<Note>& notes) {
  // Starting at the end means that a "." which opens a pass holds nothing from the pass before.
  std::size_t firstHeld = notes.size();
  std::istringstream words(track.notes);
  for (std::string word; words >> word;) {
    if (word == "|") {
      if (step % score.stepsPerBar == 0) continue;
      throw std::runtime_error(fmt::format("a bar line falls inside bar {} of \"{}\"",
                                           step / score.stepsPerBar, track.notes));
    }
    if (track.until > 0 && step >= track.until * score.stepsPerBar) break;
    if (word == ".") {
      for (std::size_t i = firstHeld; i < notes.size(); ++i) ++notes[i].length;
    } else {
      firstHeld = notes.size();
      const bool soft = word.ends_with('?');
      if (soft) word.pop_back();
      // A rest splits into no names. As firstHeld has moved on, dots after it lengthen nothing.
      for (const std::string& name : split(word == "-" ? "" : word, '+')) {
        notes.push_back({pitchOf(name, score, step) + track.transpose, step, 1, soft});
      }
    }
    ++step;
  }
  return step;
}

}  // namespace

std::vector<Note> readNotes(const Score& score, const Track& track) {
  std::vector<Note> notes;
  int step = track.from * score.stepsPerBar;
  do {
    step = readRow(score, track, step, notes);
    // This also ends the loop for a row without steps, such as bar lines alone, which would never
    // reach `until`.
    if (notes.empty()) throw std::runtime_error("a track has no notes");
  } while (step < track.until * score.stepsPerBar);
  return notes;
}

}  // namespace vaxo::baker
