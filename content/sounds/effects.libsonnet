// The sound effects, by their keys in the audio table. tools/baker/sound/score.h explains the rows.
local band = import 'instruments.libsonnet';

local layer(instrument, notes, gain=1, pan=0) = { instrument: instrument, notes: notes, gain: gain, pan: pan };
// `step` is in seconds and `level` in decibels. What is heard most often is quietest.
local effect(step, level, layers, reverb=0.12) =
  { step: step, level: level, tracks: layers, reverb: reverb, reverbTime: 0.35 + 2 * reverb };

local chime = band.musicBox { release: 0.45 };
local tap = band.marimba { release: 0.14 };
// Moving air, rising or falling by `slide` semitones a second.
local whoosh(slide, attack=0.05, sharpness=3) =
  { noise: { gain: 1, sharpness: sharpness }, slide: slide, attack: attack, release: 0.09 };
local burst(decay, sharpness=1.5) = { noise: { gain: 1, decay: decay, sharpness: sharpness }, attack: 0.002, release: 4 * decay };
local thud = band.drum { bend: 16, release: 0.18 };

{
  click: effect(0.03, -22, [layer(band.drop { bend: -6, bendTime: 0.008, release: 0.06 }, 'A5'), layer(band.woodblock, 'A5', 0.3)], 0),
  confirm: effect(0.07, -19, [layer(tap, 'G5 C6 .')]),
  cancel: effect(0.07, -20, [layer(tap, 'E5 A4 .')]),
  tips_on: effect(0.06, -24, [layer(chime, 'E6? A6')], 0.2),
  lucky: effect(0.075, -18, [
    layer(chime, 'C5 E5 G5 C6 - G5 C6+E6 . . . .'),
    layer(band.bell { release: 0.6 }, '- - - - - - G6 - C7? - E7?', 0.35, 0.4),
    layer(band.harp, '- - - - - - C4+G4 . . .', 0.6, -0.3),
  ], 0.35),
  // A wheel's pegs, running down.
  LotterySound: effect(0.045, -23, [
    layer(band.woodblock, 'C6 - G5 C6 G5 C6 G5 C6 G5 C6 G5 C6 - G5 - C6 - G5 - C6 - G5 - - C6 - - G5 - - C6 - - - G5 - - - - C6'),
    layer(chime, 'C5 - - - E5 - - - G5 - - - - C6 - - - - - E6', 0.25, 0.3),
  ]),
  launch: effect(0.08, -20, [
    layer(whoosh(60, attack=0.18), 'C4 . . . .', 0.7),
    layer(band.ocarina { slide: 40 }, 'G4 . . . .', 0.6),
    layer(chime, '- - - - - C6+G6', 0.6),
  ], 0.25),

  ATT_Sound: effect(0.05, -23, [layer(whoosh(-80), 'A6 . .')]),
  DEF_Sound: effect(0.04, -21, [layer(thud, 'A2'), layer(burst(0.025), 'A5', 0.45)]),
  ATT_Boomerang_Sound: effect(0.04, -24, [layer(whoosh(70, 0.035, 6) { release: 0.04 }, 'C5? - G5 - C6 - G5 - D5?')]),
  ATT_Arrows_Sound: effect(0.04, -23, [
    layer(band.guitar { bend: 5, bendTime: 0.015, release: 0.12 }, 'G3'),
    layer(whoosh(-45, 0.03, 8), '- E7 . . .', 0.4),
  ]),
  ATT_Bite_Sound: effect(0.045, -23, [
    layer(burst(0.018, 2.5), 'E6? - C6'),
    layer(band.bongo { bend: 12 }, 'A3? - E3', 0.9),
  ]),
  ATT_Claw_Sound: effect(0.03, -24, [layer(whoosh(-130, 0.012, 4) { release: 0.05 }, 'A7 - F7 - D7 .')]),
  ATT_Slam_Sound: effect(0.05, -20, [
    layer(whoosh(-60), 'C5 .', 0.3),
    layer(thud, '- - D2 .'),
    layer(burst(0.06), '- - G3', 0.6),
  ]),
  ATT_Peck_Sound: effect(0.06, -24, [layer(band.woodblock { bend: 7, bendTime: 0.006 }, 'D6 D6? F6')]),
  ATT_Splash_Sound: effect(0.04, -23, [
    layer(burst(0.08, 1) { attack: 0.02, slide: -25 }, 'E7', 0.45),
    layer(band.drop, 'G4 - D5? A5 - F5? C6?'),
  ]),
  ATT_Magic_Sound: effect(0.035, -24, [layer(chime { release: 0.25, vibrato: 0.6, vibratoRate: 14 }, 'A5 D6 E6 A6')], 0.25),

  // A heavy blow.
  SkillSound_1: effect(0.06, -19, [
    layer(whoosh(90, 0.12), 'C5 . .', 0.45),
    layer(thud, '- - - E2 .'),
    layer(band.steelPan { release: 0.25 }, '- - - E4+B4', 0.3),
    layer(burst(0.05), '- - - E5', 0.5),
  ], 0.2),
  // Fire and lightning.
  SkillSound_2: effect(0.05, -21, [
    layer(whoosh(25, 0.12, 1.2) { release: 0.3 }, 'G3 . . . . .'),
    layer(burst(0.006, 3), '- - C7 - G6 D7? - A6 - - C7? - G6?', 0.9, 0.3),
  ], 0.2),
  // Water.
  SkillSound_3: effect(0.05, -21, [
    layer(whoosh(-22, 0.15, 1) { release: 0.3 }, 'C7 . . . .', 0.3),
    layer(band.drop, 'C5 G5? E5 A5? D5 C6 G5? E6 - A5? - G6?'),
  ], 0.25),
  // Wind.
  SkillSound_4: effect(0.09, -22, [
    layer(whoosh(30, 0.18, 9) { vibrato: 3, vibratoRate: 7, release: 0.25 }, 'C5 . . . .', pan=-0.4),
    layer(whoosh(-25, 0.15, 6) { release: 0.25 }, '- - A6 . . .', 0.6, 0.4),
  ], 0.2),
  // Gathering strength.
  SkillSound_5: effect(0.09, -21, [
    layer(thud, 'G2 - - C3'),
    layer(band.horn { attack: 0.02, release: 0.2 }, 'G3 C4 E4 C4+G4+C5 . .', 0.6),
    layer(whoosh(55, 0.2), 'C5 . .', 0.15),
  ], 0.25),
  // A blessing.
  SkillSound_6: effect(0.06, -21, [
    layer(band.harp { release: 0.5 }, 'F4 A4 C5 F5 G5 A5 C6'),
    layer(band.bell { release: 0.6 }, '- - - - - - F6', 0.5, 0.3),
  ], 0.35),
}
