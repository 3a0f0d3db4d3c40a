// Drawings of the things for which the emoji font has no glyph, each filling an icon.
local svg = import 'art/svg.libsonnet';
local icon = import 'icon.libsonnet';

local shape = icon.shape;
local gold = icon.shades.gold;

{
  crystal(shades):: [
    shape('M12 42L28 46L44 84H28Z', shades),
    shape('M85 36L68 42L52 84H70Z', shades),
    shape('M48 7L66 26L59 86H37L30 26Z', shades),
    svg.line('M32 27L48 34L64 27M48 10V84', '#fff', 1.5, { opacity: 0.6 }),
    icon.sparkles(),
  ],

  /// A cut stone that bears one character.
  rune(shades, character):: [
    shape('M48 6L84 27V69L48 90L12 69V27Z', shades),
    svg.path('M48 18L74 33V63L48 78L22 63V33Z', shades[1], svg.stroke(shades[0], 2)),
    svg.text(character, 48, 48, 34, outline=shades[2]),
    icon.sparkle(22, 26, 9),
  ],

  rainbowStone:: [
    [
      icon.inset(shape('M48 48L48 6L84 27Z', icon.shades[colour[1]]), 48, 48, 1, 60 * colour[0])
      for colour in std.mapWithIndex(function(index, name) [index, name], ['red', 'orange', 'gold', 'green', 'blue', 'violet'])
    ],
    shape('M48 31L63 39V57L48 65L33 57V39Z', icon.shades.silver),
    icon.sparkles(),
  ],

  magatama(shades):: [
    shape('M50 9C84 9 92 56 62 78Q44 91 22 85Q46 78 46 62C16 60 16 9 50 9Z', shades),
    svg.circle(48, 33, 7, svg.colors.well, svg.stroke(shades[2], 2)),
    icon.shine('M64 20Q74 28 74 42'),
  ],

  wings(shades, heart):: [
    icon.mirrored(svg.place(51, 66, icon.wing(shades), 1.2, -14)),
    heart,
  ],

  egg(shades, spots):: [
    shape('M48 8C68 8 80 42 79 58C78 78 64 88 48 88C32 88 18 78 17 58C16 42 28 8 48 8Z', shades),
    [svg.circle(spot[0], spot[1], spot[2], spots) for spot in [[57, 30, 6], [36, 55, 9], [63, 63, 8], [45, 77, 5]]],
    icon.shine('M29 36Q32 24 40 18', 4),
  ],

  chest(shades, bands):: [
    shape('M12 48H84V82H12Z', shades),
    shape('M12 48V38Q12 18 32 18H64Q84 18 84 38V48Z', shades),
    icon.mirrored(shape('M64 18H72L74 20V82H64Z', bands)),
    shape('M10 45H86V53H10Z', bands),
    shape('M39 40H57V58L48 65L39 58Z', bands),
    svg.line('M48 48V55', svg.colors.ink, 4),
    icon.shine('M38 25H56'),
  ],

  key(shades):: icon.inset([
    shape('M43 36H53V68H66V76H53V82H69V91H43Z', shades),
    shape('M48 3A20 20 0 1 0 48.1 3ZM48 15A8 8 0 1 1 47.9 15Z', shades),
    icon.shine('M34 20Q36 11 44 9'),
  ], 48, 48, 1.05, 40),

  coin(shades, face):: [icon.ball(48, 48, 40, shades), svg.circle(48, 48, 31, 'none', svg.stroke(shades[2], 2.5)), face, icon.shine('M15 40Q19 22 36 15')],

  /// A parchment around a picture.
  scroll(picture):: [
    shape('M16 12H80V84H16Z', icon.shades.cream),
    picture,
    shape('M10 6H86V15H10Z', icon.shades.brown),
    shape('M10 81H86V90H10Z', icon.shades.brown),
  ],

  /// A jigsaw piece behind a picture.
  piece(shades, picture):: [
    shape('M10 24H34C24 0 62 0 52 24H74V46C98 36 98 74 74 64V88H10Z', shades),
    picture,
  ],

  talisman(character):: icon.inset([
    shape('M28 7H68V89L58 83L48 89L38 83L28 89Z', gold),
    svg.rect(33, 13, 30, 64, 'none', 2, svg.stroke('#d03024', 2)),
    svg.text(character, 48, 31, 24, '#d03024', null),
    svg.line('M48 60a3 3 0 1 1 5 2a7 7 0 1 1 -4 -12', '#d03024', 2.5),
  ], 48, 48, 1, 14),

  meteorite:: [
    shape('M14 52L28 20L60 12L84 36L80 70L52 86L22 76Z', ['#b8c8f0', '#5c6ca8', '#2c3460']),
    svg.line('M28 22L40 42L16 53M40 42L66 44L82 37M66 44L54 84', '#2c3460', 2),
    icon.sparkle(38, 62, 11, '#ffe98a'),
    icon.sparkle(57, 29, 8, '#ffe98a'),
  ],

  coal:: [
    icon.halo('#ff7a2a'),
    icon.emoji('🔥', 44, 52, 27),
    shape('M10 66L22 44L46 42L56 64L44 84H18Z', ['#77706c', '#403a3a', '#1c1818']),
    shape('M46 62L60 44L82 50L88 72L74 86H52Z', ['#77706c', '#403a3a', '#1c1818']),
    svg.line('M22 56L32 64L28 76M32 64L42 58M62 56L68 68L80 68M68 68L62 78', '#ff8a30', 2.5),
  ],

  riceDumpling:: [
    shape('M48 10Q56 10 86 70Q88 84 48 86Q8 84 10 70Q40 10 48 10Z', icon.shades.green),
    svg.line('M46 14Q54 50 82 76M36 32Q42 62 62 84M26 48Q30 70 42 85', '#237a3a', 2),
    icon.cord('M22 52Q48 64 74 50M52 58L62 72M52 58L46 74', '#f0503c', 2.5),
  ],

  santaHat:: [
    shape('M16 68Q22 14 54 14Q76 16 82 44L66 38Q72 54 72 68Z', icon.shades.red),
    shape('M16 64H72Q84 74 72 85H16Q4 74 16 64Z', icon.shades.silver),
    icon.ball(82, 48, 9, icon.shades.silver),
  ],

  stocking:: [
    shape('M40 20H74V62Q74 72 62 78L36 89Q16 90 18 72Q20 66 40 56Z', icon.shades.red),
    svg.line('M43 38H71M43 49H71', '#56c452', 5),
    shape('M36 8H78V27H36Z', icon.shades.silver),
  ],
}
