// Each island's own music, heard on most tabs while the role is there.
local compose = import 'compose.libsonnet';
local band = import 'instruments.libsonnet';
local part = compose.part, tune = compose.tune;

local silentBar = ' | - - - - - - - -';
local waves(pitch, gain) = part(band.surf, pitch + ' . . . . . . .' + silentBar + silentBar + silentBar, gain, -0.6);

{
  // A calypso on the beach.
  'sounds/map_south.wav': compose.piece(96, ['F Bb C F F Bb C F', 'Bb C Am Dm Gm7 Bb Csus4 C'], [
    tune(band.steelPan, |||
      A4 C5 . F5 . . A5 . | G5 F5 . D5 . . - - | G4 C5 . E5 . . G5 . | F5 . . C5 . . - - |
      A4 C5 . F5 . . A5 . | Bb5 A5 . F5 . . D5 . | E5 G5 . E5 . C5 D5 E5 | F5 . . . - - - - |
    |||, gain=0.8),
    tune(band.ocarina, |||
      D5 . . F5 . . Bb5 . | G5 . . . E5 . . - | C5 . . E5 . . A5 . | F5 . . . D5 . . - |
      Bb4 . . D5 . . G5 . | F5 . . D5 . . Bb4 . | C5 . . F5 . . G5 . | E5 . . . - - - - |
    |||, 8, 0.65),
    part(band.guitar, '- 3+4+5? - 3+4+5 - - 4+5+6 -', 0.15, -0.45),
    compose.bass('1 . . 2 . . 1? .'),
    part(band.bongo, 'F3 - - C4 - - C4? C4?', 0.22, -0.25),
    compose.shaker('C8 C8? C8? C8 C8? C8? C8 C8?', 0.06),
    waves('C5', 0.025),
  ]) { reverb: 0.3 },

  // A slow waltz in the snow.
  'sounds/map_north.wav': compose.piece(78, ['Em C G D Em C Am Bm', 'C D G Em Am C Dsus4 D'], [
    tune(band.musicBox, |||
      B4 . E5 . G5 . | G5 . . F#5 E5 . | D5 . G5 . B5 . | A5 . . . . . |
      B5 . G5 . E5 . | G5 . . E5 C5 .  | A4 . C5 . E5 . | F#5 . . . . . |
    |||, gain=0.7),
    tune(band.flute, |||
      E5 . . . G5 . | F#5 . . . A5 . | B5 . . A5 G5 . | E5 . . . . - |
      C5 . E5 . A5 . | G5 . . . E5 . | D5 . . . G5 .  | F#5 . . . - - |
    |||, 8, 0.65),
    part(band.harp, '- - 3+5 - 4+6? -', 0.26, -0.4),
    part(band.bell, '6 . . . . . | - - - - - -', 0.1, 0.55) { from: 8, transpose: 24 },
    compose.pad(0.15, stepsPerBar=6),
    compose.bass('1 . . . . .', 0.5),
    compose.shaker('- - E8 - E8? -', 0.04),
  ], stepsPerBar=6) { reverb: 0.45, reverbTime: 2.3 },

  // Pentatonic, among the bamboo.
  'sounds/map_jilu.wav': compose.piece(84, ['G Em Am7 Dsus2 G Em Dsus4 G', 'Em C G Dsus2 Em C Am7 Dsus4'], [
    tune(band.zither, |||
      D5 . E5 G5 D5 . B4 . | E5 . D5 B4 G4 . . . | A4 . B4 D5 E5 . G5 E5 | D5 . . . . . - - |
      G5 . A5 B5 G5 . D5 . | E5 G5 E5 D5 B4 . . . | A4 . D5 . A4 B4 A4 E4 | G4 . . . . . - - |
    |||, gain=0.85),
    tune(band.flute, |||
      B5 . . A5 G5 . E5 . | G5 . . A5 E5 . . - | D5 . E5 G5 B5 . A5 G5 | A5 . . . . . - - |
      E5 . G5 A5 B5 . D6 B5 | A5 . G5 . E5 . . - | A4 . B4 D5 E5 . G5 E5 | D5 . . . . . - - |
    |||, 8, 0.62),
    part(band.kalimba, '3 - 5? 4 - 6? 5 -', 0.3, -0.45),
    compose.pad(0.1),
    compose.bass('1 . . . 2? . . .', 0.5),
    part(band.woodblock, '- - D5 - - - G5? G5? | - - D5 - - - G5? -', 0.16, 0.45),
    part(band.drum, 'G2 - - - - - - -', 0.3) { from: 8 },
  ]),

  // Crystals and dripping water.
  'sounds/map_cave.wav': compose.piece(70, ['Cm Abmaj7 Eb Bb Cm Fm7 Ab Gsus4', 'Fm7 Cm Ab Eb Fm7 Ab Gsus4 G'], [
    tune(band.bell, |||
      G5 . . . Eb5 . D5 Eb5 | C5 . . . . . - - | Bb4 . Eb5 . G5 . . . | F5 . . . D5 . . . |
      G5 . . . C6 . Bb5 G5 | Ab5 . . . F5 . . . | Eb5 . . . C5 . Eb5 . | D5 . . . . . - - |
    |||, gain=0.6),
    tune(band.ocarina, |||
      Ab4 . . C5 F5 . . . | Eb5 . . D5 C5 . . - | C5 . . Eb5 Ab5 . . . | G5 . . . . . - - |
      F5 . . Eb5 C5 . Ab4 . | C5 . . . Eb5 . . . | D5 . . . C5 . . . | B4 . . . . - - - |
    |||, 8, 0.55),
    part(band.kalimba, '3 - - 5? - - 4 -', 0.32, -0.4),
    compose.pad(0.17),
    compose.bass('1 . . . . . . .', 0.5),
    part(band.drop, '- - - - - G6 - - | - - - - - - - - | - - C7? - - - - Eb6 | - - - - - - - -', 0.14, 0.7),
    part(band.drum, 'C2 - - - - - - -' + silentBar, 0.3),
  ]) { reverb: 0.55, reverbTime: 3, level: -26 },

  // A dance around the fire, in six-eight.
  'sounds/map_bola.wav': compose.piece(112, ['Dm C Dm Am Dm C G Dm', 'F C G Dm F C G Am', 'Dm G Dm G F C Am Am'], [
    tune(band.marimba, |||
      D5 . F5 A5 . F5 | G5 . E5 C5 . . | D5 . F5 A5 G5 F5 | E5 . . A4 . . |
      D5 . F5 A5 . C6 | G5 . E5 G5 . . | B4 . D5 G5 . E5  | D5 . . - - - |
    |||),
    tune(band.ocarina, |||
      A5 . . F5 . A5 | G5 . . E5 . C5 | D5 . G5 B5 . G5 | A5 . . . . - |
      C6 . A5 F5 . A5 | G5 . E5 C5 . E5 | D5 . . B4 . D5 | E5 . . . - - |
    |||, 8, 0.62),
    tune(band.kalimba, |||
      A4 D5 F5 D5 . . | B4 D5 G5 D5 . . | A4 D5 F5 A5 . . | G5 . D5 B4 . . |
      C5 F5 A5 F5 . . | C5 E5 G5 E5 . . | E5 . C5 A4 . C5 | E5 . . - - - |
    |||, 16, 0.7),
    part(band.guitar, '3 - 5? 4 - 5? | 3 - 5 - 4 -', 0.26, -0.45),
    compose.pad(0.1, stepsPerBar=6) { from: 8 },
    compose.bass('1 . . 2? . .'),
    part(band.drum, 'D2 - - D2? - -', 0.42),
    part(band.bongo, '- A3? D4 - - D4? | - - D4 - A3 A3?', 0.26, 0.35),
    compose.shaker('C8 - C8?', 0.06),
  ], stepsPerBar=6) { reverb: 0.3 },

  // Long notes adrift above the clouds.
  'sounds/map_sky.wav': compose.piece(80, ['A B G#m C#m A B Esus2 E', 'F#m7 G#m A E F#m7 A Bsus4 B'], [
    tune(band.flute, |||
      E5 . . . . . C#5 E5 | F#5 . . . D#5 . . - | B5 . . . G#5 . F#5 . | E5 . . . . . - - |
      E5 . . . A5 . G#5 A5 | B5 . . . F#5 . . - | F#5 . . . E5 . F#5 . | G#5 . . . . . - - |
    |||, gain=0.7),
    tune(band.musicBox, |||
      A5 . G#5 . E5 . C#5 . | D#5 . . . B4 . . . | C#5 . E5 . A5 . B5 . | G#5 . . . . . - - |
      C#6 . B5 . A5 . E5 .  | A5 . . . E5 . C#5 . | E5 . . . F#5 . . . | D#5 . . . . . - - |
    |||, 8, 0.65),
    part(band.harp, '3 4? 5? 6 - 5? 6? -', 0.3, -0.5),
    part(band.bell, '- - - - 5 . . .' + silentBar, 0.08, 0.6) { transpose: 24 },
    compose.pad(0.2),
    compose.bass('1 . . . . . . .', 0.45),
    compose.shaker('- - - - E8 - - E8?', 0.04),
    waves('E6', 0.012),
  ]) { reverb: 0.5, reverbTime: 2.6 },

  // A pastoral with birds.
  'sounds/map_eden.wav': compose.piece(86, ['Eb Bb Cm Gm Ab Eb Fm7 Bb', 'Ab Bb Gm Cm Fm7 Bb Eb Eb'], [
    tune(band.ocarina, |||
      G5 . . F5 Eb5 . | F5 . D5 . Bb4 . | Eb5 . . D5 C5 . | D5 . . . Bb4 - |
      C5 . Eb5 . Ab5 . | G5 . . F5 Eb5 . | Ab4 . C5 . Eb5 . | D5 . . . - - |
    |||, gain=0.7),
    tune(band.flute, |||
      Eb5 . Ab5 . C6 . | Bb5 . . Ab5 F5 . | G5 . Bb5 . D5 . | Eb5 . . . G5 - |
      Ab5 . . G5 F5 . | D5 . F5 . Bb4 . | Eb5 . . . . . | - - - - - - |
    |||, 8, 0.7),
    part(band.horn, '4 . . . 5 .', 0.2, 0.35) { from: 8 },
    part(band.harp, '3 4? 5 6? 5 4?', 0.32, -0.4),
    compose.pad(0.12, stepsPerBar=6),
    compose.bass('1 . . . 2? .', 0.5),
    compose.shaker('- - C8? - C8 -', 0.04),
    part(
      band.drop { bend: -5, slide: 25 },
      '- - - - - - | - - - - - - | - - - - - - | - - - G7? Bb7 G7? | - - - - - - | - - - - - - | - - - - - - | - - - - Bb7 Bb7?',
      0.05,
      0.75,
    ),
  ], stepsPerBar=6),

  // Wide, dry and lonely. It is also heard while a new role is chosen.
  'sounds/map_wasteland.wav': compose.piece(78, ['Am G Am Em F C Dm Em', 'F G Am Am Dm F Esus4 E'], [
    tune(band.guitar { release: 0.6 }, |||
      A4 . . E5 . . D5 C5 | D5 . . B4 G4 . . . | A4 . . C5 E5 . A5 . | G5 . E5 . . . - - |
      F5 . . E5 C5 . A4 . | G4 . C5 . E5 . . . | D5 . . F5 E5 D5 A4 . | B4 . . . . . - - |
    |||, gain=0.9),
    tune(band.ocarina, |||
      A5 . . . . . G5 F5 | G5 . . . D5 . . - | E5 . . . A5 . G5 E5 | C5 . . . . . - - |
      D5 . . E5 F5 . A5 . | F5 . . . C5 . . - | B4 . . . A4 . . . | G#4 . . . . - - - |
    |||, 8, 0.6),
    part(band.harp, '3 - 4? 5 - 4? 6? -', 0.28, -0.45),
    compose.pad(0.13),
    compose.bass('1 . . . . 1? 2 .', 0.5),
    part(band.drum, 'A1 - - - - A1? - -', 0.4),
    part(band.bongo, '- - - - - - A3 - | - - - - - - A3 E4?', 0.18, 0.35),
    waves('G5', 0.02),
  ]) { reverb: 0.42, reverbTime: 2.3 },
}
