// Turns chord names and parts into a score. tools/baker/sound/score.h explains the notation.
//
// A step is an eighth note. In a part, 1 and 2 are the root and the fifth of the bar's chord, in
// the bass; 3 to 6 are its tones from around middle C upwards.
local band = import 'instruments.libsonnet';

local letters = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
local accidentals = { '#': 1, b: -1 };
// Chords of four notes leave their root to the bass.
local qualities = {
  '': [0, 4, 7],
  m: [0, 3, 7],
  '7': [4, 7, 10],
  m7: [3, 7, 10],
  maj7: [4, 7, 11],
  sus2: [0, 2, 7],
  sus4: [0, 5, 7],
};

// Keeping every chord inside the same octave leads the voices smoothly from one to the next.
local within(lowest, pitchClass) = lowest + (pitchClass - lowest + 120) % 12;
local lowestBass = 40;
local lowestChordTone = 55;

local chord(name) =
  local altered = std.length(name) > 1 && name[1] in accidentals;
  local root = letters[name[0]] + (if altered then accidentals[name[1]] else 0);
  local quality = std.substr(name, if altered then 2 else 1, std.length(name));
  local tones = std.sort([within(lowestChordTone, root + tone) for tone in qualities[quality]]);
  [within(lowestBass, root), within(lowestBass, root + 7)] + tones + [tones[0] + 12];

local repeated(symbol, count) = std.join('', std.makeArray(count, function(_) symbol));

{
  // `chords` holds one name for each bar. Parts repeat to the end unless they say `until`.
  piece(tempo, chords, parts, stepsPerBar=8)::
    local names = std.split(std.join(' ', chords), ' ');
    local voiced = { [name]: chord(name) for name in std.set(names) };
    {
      step: 30 / tempo,
      stepsPerBar: stepsPerBar,
      chords: [voiced[name] for name in names],
      tracks: [{ until: std.length(names) } + part for part in parts],
      loop: true,
      reverb: 0.38,
      reverbTime: 1.9,
      level: -25,
    },

  part(instrument, notes, gain, pan=0):: { instrument: instrument, notes: notes, gain: gain, pan: pan },

  // Played once, from the given bar.
  tune(instrument, notes, from=0, gain=1):: self.part(instrument, notes, gain, 0.1) { from: from, until: 0 },

  pad(gain=0.16, stepsPerBar=8):: self.part(band.strings, '3+4+5' + repeated(' .', stepsPerBar - 1), gain, 0.12),
  bass(notes, gain=0.55):: self.part(band.bass, notes, gain),
  shaker(notes, gain=0.07):: self.part(band.shaker, notes, gain, 0.5),
}
