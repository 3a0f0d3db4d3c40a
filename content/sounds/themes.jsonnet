// The music of the login, the opening story, the hub and the fights.
local compose = import 'compose.libsonnet';
local band = import 'instruments.libsonnet';
local part = compose.part, tune = compose.tune;

// The game's own tune. The opening story arrives at it.
local islandSong = |||
  A4 . D5 E5 F#5 . . .  | F#5 . E5 D5 B4 . . .  | B4 . D5 E5 G5 . F#5 . | E5 . . . . . - - |
  A4 . D5 E5 F#5 . A5 . | A5 . . F#5 C#5 . . .  | B4 . D5 . G5 . F#5 D5 |
|||;

{
  'sounds/login_bg_music.wav': compose.piece(76, ['D Bm G A D F#m G A', 'G A F#m Bm Em7 G Asus4 A'], [
    tune(band.flute, islandSong + |||
      E5 . . . . . - -    |
      B5 . . A5 G5 . D5 . | E5 . . F#5 A5 . . . | A5 . . F#5 E5 . C#5 . | D5 . F#5 . B4 . . . |
      G5 . . F#5 E5 . B4 . | D5 . . E5 G5 . . . | E5 . . . D5 . . .     | C#5 . . . - - - -   |
    |||, gain=0.85),
    part(band.harp, '3 4? 5 6? 5 4? 5 4?', 0.34, -0.4),
    part(band.musicBox, '- - - - - - - - | - - - - - 4? 5? 6', 0.2, 0.5) { transpose: 24 },
    compose.pad(),
    compose.bass('1 . . . . . 2? .'),
    compose.shaker('- - C8 - - - C8 C8?', 0.05) { from: 8 },
    part(band.surf, 'C5 . . . . . . . | - - - - - - - - | - - - - - - - - | - - - - - - - -', 0.025, -0.6),
  ]),

  // Peace, the shadow that falls on it, and the hope that answers.
  'sounds/opening_music.wav': compose.piece(92, ['D G D A', 'Bm Gm Bm F#', 'D Bm G A D F#m G A D'], [
    tune(band.musicBox, 'A5 . F#5 . D5 . E5 F#5 | G5 . . . B5 . . . | A5 . F#5 . D5 . F#5 . | E5 . . . . . . . |', gain=0.6),
    tune(band.horn, 'B3 . . C#4 D4 . F#4 . | G4 . . . D4 . Bb3 . | B3 . D4 . F#4 . B4 . | A#4 . . . . . - - |', 4),
    tune(band.flute, islandSong + 'E5 . . . A4 . C#5 . | D5 . . . . . . . |', 8),
    tune(band.bell, 'D5+A5+F#6 . . . . . . .', 16, 0.2),
    part(band.harp, '3 4? 5 6? 5 4? 5 4?', 0.3, -0.4) { until: 4 },
    part(band.guitar, '3 3? 3? 3 3? 3? 4 3?', 0.3, -0.4) { from: 4, until: 8 },
    part(band.harp, '3 4 5 6 5 4 5 6', 0.32, -0.4) { from: 8, until: 16 },
    compose.pad(0.2),
    compose.bass('1 . . . . . . .'),
    part(band.drum, 'B1 - - B1? B1 - - -', 0.7) { from: 4, until: 8 },
    part(band.drum, 'D2 - - - D2? - - -', 0.5) { from: 8, until: 16 },
    compose.shaker('- C8? C8 C8?') { from: 12, until: 16 },
  ]) { loop: false, level: -23 },

  'sounds/main_page_music.wav': compose.piece(98, ['C Am F G C Em F G', 'F G Em Am Dm7 F Gsus4 G', 'C Am F G Am F G C'], [
    tune(band.marimba, |||
      E5 . G5 . E5 D5 C5 . | A4 . C5 . E5 . . . | F5 . A5 . G5 F5 C5 . | D5 . . . - - G4 A4 |
      C5 . E5 . G5 . A5 G5 | B5 . G5 . E5 . . . | A5 . G5 F5 C5 . D5 E5 | D5 . . . - - - - |
    |||),
    tune(band.ocarina, |||
      A5 . . . G5 . F5 . | G5 . . . D5 . . . | E5 . . G5 B5 . G5 . | A5 . . . E5 . . - |
      F5 . . E5 D5 . A4 . | C5 . . D5 F5 . A5 . | G5 . . . . . D5 C5 | B4 . . . - - - - |
    |||, 8, 0.7),
    tune(band.kalimba, |||
      E5 . G5 . E5 D5 C5 . | A4 . C5 . E5 . . . | F5 . A5 . G5 F5 C5 . | D5 . . . - - D5 E5 |
      A5 . E5 . C5 . E5 .  | F5 . C5 . A4 . C5 . | D5 . G5 . B4 . D5 . | C5 . . . - - - -   |
    |||, 16, 0.8),
    part(band.guitar, '- - 3+4+5 - - 3+4+5? 4+5+6 -', 0.15, -0.45),
    compose.pad(0.12) { from: 8 },
    compose.bass('1 . . - 2 . - 2?'),
    part(band.bongo, 'G3 - - D4? - - D4 D4? | G3 - - D4? - G3? D4 -', 0.22, -0.25) { from: 4 },
    compose.shaker('C8? - C8 C8?'),
  ]) { swing: 0.16, reverb: 0.3 },

  // It plays for hours while the role fights by itself, so it strolls rather than charges.
  'sounds/battle_normal_music.wav': compose.piece(108, ['Am F C G Am F G Am', 'F G C Am F G Em Em', 'Dm7 Am Dm7 Am F C Gsus4 G'], [
    tune(band.marimba, |||
      A4 . C5 D5 E5 . . E5 | F5 . E5 C5 A4 . . . | G4 . C5 D5 E5 . G5 . | D5 . . . - - B4 G4 |
      A4 . C5 D5 E5 . A5 . | A5 . G5 F5 C5 . . . | D5 . E5 D5 B4 . G4 . | A4 . . . - - - -   |
    |||),
    tune(band.flute, |||
      C5 . . F5 A5 . . . | G5 . . D5 B4 . D5 . | E5 . . G5 C6 . B5 G5 | A5 . . . E5 . . - |
      F5 . . G5 A5 . F5 . | D5 . . E5 G5 . D5 . | E5 . . . B4 . D5 .  | E5 . . . . . - -  |
    |||, 8, 0.72),
    tune(band.zither, |||
      - - D5 F5 A5 . . . | - - E5 C5 A4 . . . | - - D5 F5 A5 . C6 . | A5 . E5 . . . - - |
      - - F5 E5 C5 . A4 . | G4 . C5 . E5 . . . | D5 . . . C5 . D5 . | B4 . . . - - - -  |
    |||, 16, 0.65),
    part(band.guitar, '3 5? 4? 3 5? 4? 6 4?', 0.25, -0.45),
    compose.pad(0.12) { from: 8 },
    compose.bass('1 . - 1 . - 2 .'),
    part(band.drum, 'A1 - - - A1? - - - | A1 - - A1? A1 - - -', 0.45),
    part(band.bongo, '- - E4 - - A3? E4 - | - - E4 - - - E4 A3?', 0.22, -0.25) { until: 16 },
    part(band.woodblock, '- - A5 - - - A5? -', 0.14, -0.25) { from: 16 },
    compose.shaker('C8? C8'),
  ]) { reverb: 0.28 },

  'sounds/battle_boss_music.wav': compose.piece(126, ['Dm Dm Bb C Dm Dm Gm A', 'Bb C Am Dm Gm Bb Asus4 A', 'Dm Bb Gm A'], [
    tune(band.horn, |||
      D4 . . A4 A4 . G4 F4 | E4 F4 D4 . . . - - | F4 . . Bb4 Bb4 . A4 F4 | G4 . . . E4 . C4 . |
      D4 . . A4 A4 . C5 D5 | F5 . E5 D5 A4 . . - | Bb4 . . A4 G4 . D4 .  | E4 . . . A4 . . - |
    |||),
    tune(band.flute, |||
      D5 . . F5 Bb5 . A5 . | G5 . . E5 C5 . E5 G5 | A5 . . E5 C5 . E5 . | F5 . E5 . D5 . . - |
      G5 . . A5 Bb5 . G5 . | F5 . . G5 F5 . D5 .  | E5 . . . D5 . E5 .  | C#5 . . . . . - -  |
    |||, 8, 0.85),
    part(band.horn, '4 . . . 3 . . .', 0.35, 0.3) { from: 8, until: 16 },
    part(band.marimba, '6 5 4 6 5 4 5 6', 0.6, 0.2) { from: 16, transpose: 12 },
    part(band.guitar, '3 3? 5 3? 3? 5 4 3?', 0.3, -0.45),
    compose.pad(0.14),
    compose.bass('1 - 1? 1 - 1? 2 1?', 0.6),
    part(band.drum, 'D2 - - D2 - - A2? - | D2 - - D2 - A2? A2 F2', 0.65),
    part(band.bongo, '- - D4 - - - D4 A3?', 0.28, -0.25),
    compose.shaker('C8 C8?', 0.08),
  ]) { reverb: 0.28, level: -24 },
}
