// The band. tools/baker/sound/instrument.h explains the fields.

// Each row is [multiple of the note's frequency, gain, seconds of decay or 0 to sustain].
local partials(rows) = [{ ratio: row[0], gain: row[1], decay: row[2] } for row in rows];

{
  partials:: partials,

  // Struck and plucked.
  marimba: { partials: partials([[1, 1, 0.32], [4, 0.22, 0.06], [9.8, 0.04, 0.02]]), release: 0.5 },
  kalimba: {
    partials: partials([[1, 1, 0.55], [2, 0.1, 0.25], [5.9, 0.1, 0.04]]),
    release: 0.7,
  },
  musicBox: {
    partials: partials([[1, 1, 0.8], [2, 0.2, 0.4], [3, 0.05, 0.2], [6.27, 0.05, 0.05]]),
    release: 1.2,
  },
  bell: {
    partials: partials([[1, 0.8, 1.1], [1.003, 0.25, 1.4], [2.76, 0.16, 0.35], [5.4, 0.05, 0.12]]),
    release: 1.6,
  },
  steelPan: {
    partials: partials([[1, 0.85, 0.45], [2, 0.45, 0.3], [2.012, 0.12, 0.3], [3, 0.14, 0.14], [4.02, 0.05, 0.08]]),
    attack: 0.009,
    release: 0.45,
  },
  harp: {
    partials: partials([[1, 1, 0.8], [2, 0.35, 0.4], [3, 0.14, 0.22], [4, 0.06, 0.12], [5, 0.03, 0.08]]),
    release: 0.8,
  },
  guitar: {
    partials: partials([[1, 0.8, 0.55], [2, 0.5, 0.35], [3, 0.28, 0.2], [4, 0.1, 0.14], [6, 0.07, 0.07], [7, 0.04, 0.05]]),
    release: 0.25,
  },
  zither: self.guitar { bend: -0.5, bendTime: 0.04, vibrato: 0.18, vibratoRate: 5.5, release: 0.7 },
  bass: {
    partials: partials([[1, 1, 0.9], [2, 0.5, 0.5], [3, 0.2, 0.25], [4, 0.07, 0.12]]),
    attack: 0.012,
    release: 0.12,
  },

  // Blown and bowed. They sustain, so they get less gain than what dies away.
  flute: {
    partials: partials([[1, 0.6, 3.5], [2, 0.13, 2], [3, 0.05, 1.5], [4, 0.012, 1]]),
    noise: { ratio: 2, gain: 0.035, decay: 0.25, sharpness: 5 },
    attack: 0.06,
    release: 0.14,
    vibrato: 0.12,
  },
  ocarina: self.flute {
    partials: partials([[1, 0.62, 3], [2, 0.03, 2], [3, 0.04, 2]]),
    attack: 0.035,
    bend: -0.4,
    bendTime: 0.03,
  },
  horn: {
    partials: partials([[1, 0.48, 3], [2, 0.3, 2.5], [3, 0.16, 2], [4, 0.08, 1.2], [5, 0.04, 0.8], [6, 0.02, 0.5]]),
    attack: 0.05,
    release: 0.14,
    vibrato: 0.06,
  },
  // Pairs slightly out of tune with each other sound like several players.
  strings: {
    partials: partials([[1, 0.5, 0], [1.004, 0.2, 0], [1.996, 0.16, 0], [2.005, 0.1, 0], [3.003, 0.08, 0], [3.99, 0.04, 0]]),
    attack: 0.7,
    release: 0.8,
  },

  // Percussion, tuned by its note like the rest.
  drum: {
    partials: partials([[1, 1, 0.11], [2.3, 0.2, 0.04]]),
    bend: 10,
    bendTime: 0.02,
    release: 0.25,
  },
  bongo: {
    partials: partials([[1, 1, 0.06], [1.6, 0.35, 0.03], [2.3, 0.15, 0.02]]),
    noise: { ratio: 5, gain: 0.15, decay: 0.008 },
    bend: 3,
    bendTime: 0.012,
    attack: 0.002,
  },
  woodblock: { partials: partials([[1, 1, 0.022], [2.6, 0.3, 0.01]]), attack: 0.001, release: 0.05 },
  shaker: { noise: { gain: 1, decay: 0.035, sharpness: 2 }, attack: 0.014, release: 0.05 },
  surf: { noise: { gain: 1, sharpness: 0.8 }, slide: -1.5, attack: 2.2, release: 3 },
  drop: { partials: partials([[1, 1, 0.04]]), bend: -12, bendTime: 0.018, attack: 0.002 },
}
