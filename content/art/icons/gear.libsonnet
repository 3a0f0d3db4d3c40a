// The kinds of equipment. Each is drawn from a look: the shades `main`, `trim` and `gem`, and a
// `grade` of 0 to 2, with which the ornaments grow.
local svg = import 'art/svg.libsonnet';
local icon = import 'icon.libsonnet';

local shape = icon.shape;
local leather = icon.shades.brown;

local from(look, grade, body) = if look.grade >= grade then body;
local wings(look, x, y, scale, rotate=0) = from(look, 2, icon.mirrored(svg.place(x, y, icon.wing(look.trim), scale, rotate)));
local slanted(body, scale=1.1) = icon.inset(body, 48, 48, scale, 45);

{
  shield(look):
    if look.grade == 0 then [
      icon.ball(48, 48, 39, look.trim),
      icon.ball(48, 48, 32, look.main),
      svg.line('M36 20V76M60 20V76', look.main[2], 2),
      icon.jewel(48, 48, 10, look.trim),
      icon.shine('M23 40Q26 28 38 23'),
    ] else [
      wings(look, 66, 48, 0.7, -12),
      shape('M48 7Q62 17 80 16Q84 68 48 90Q12 68 16 16Q34 17 48 7Z', look.trim),
      shape('M48 16Q60 23 72 24Q73 63 48 81Q23 63 24 24Q36 23 48 16Z', look.main),
      svg.path('M48 17Q60 24 71 25Q72 62 48 80Z', '#000', { opacity: 0.12 }),
      from(look, 2, icon.star(48, 46, 22, look.trim, 4)),
      icon.jewel(48, 46, 9, look.gem),
      icon.shine('M30 30Q30 44 33 52'),
    ],

  sword(look): slanted([
    shape([
      'M48 6L57 20V62H39V20Z',
      'M48 -4L57 10V62H39V10Z',
      'M48 -6L61 12L56 42L61 50L56 62H40L35 50L40 42L35 12Z',
    ][look.grade], look.main),
    svg.line('M48 18V58', look.main[2], 2),
    icon.shine('M43 22V40', 2),
    shape('M44 66H52V88H44Z', leather),
    wings(look, 54, 70, 0.55, 12),
    shape(if look.grade == 0 then 'M32 61H64V69H32Z' else 'M27 55Q38 63 48 59Q58 63 69 55Q68 72 48 71Q28 72 27 55Z', look.trim),
    from(look, 1, icon.jewel(48, 65, 6, look.gem)),
    icon.ball(48, 90, 6, look.trim),
  ], 1.05),

  axe(look):
    local blade = shape(
      if look.grade == 2 then 'M52 24Q62 22 64 8Q84 18 78 32Q84 46 64 58Q62 42 52 40Z'
      else 'M52 24Q64 24 72 13Q86 33 72 53Q64 41 52 41Z',
      look.main,
    ) + icon.shine('M71 23Q75 32 71 42');
    icon.inset([
      from(look, 2, shape('M48 0L55 16H41Z', look.trim)),
      shape('M44 14H52V94H44Z', leather),
      if look.grade == 0 then blade else icon.mirrored(blade),
      shape('M40 21H56V44H40Z', look.trim),
      from(look, 1, [icon.jewel(48, 32, 6, look.gem), icon.ball(48, 92, 6, look.trim)]),
      svg.line('M45 70L51 73M45 77L51 80', leather[2], 2),
    ], 45, 51, 0.98, 35),

  bow(look): slanted([
    svg.line('M6 54L48 72L90 54', '#fff8e7', 2),
    wings(look, 56, 35, 0.62, 24),
    shape('M3 54Q14 52 20 38Q30 22 48 23Q66 22 76 38Q82 52 93 54Q78 62 69 46Q62 34 48 35Q34 34 27 46Q18 62 3 54Z', look.main),
    from(look, 1, icon.mirrored(icon.jewel(73, 42, 5, look.gem))),
    icon.cord('M48 14V78', leather[0], 2.5),
    shape('M41 22H55V36H41Z', look.trim),
    shape('M48 -2L56 15H40Z', look.main),
    shape('M48 70L56 77V89L48 83L40 89V77Z', look.gem),
  ], 1.05),

  boomerang(look): icon.inset([
    wings(look, 55, 36, 0.75, 6),
    shape(
      if look.grade == 0 then 'M48 20Q58 20 66 34L87 66Q89 78 76 75L56 49Q48 41 40 49L20 75Q7 78 9 66L30 34Q38 20 48 20Z'
      else 'M48 14Q80 34 91 80Q72 70 68 58L63 61Q58 48 48 46Q38 48 33 61L28 58Q24 70 5 80Q16 34 48 14Z',
      look.main,
    ),
    icon.mirrored(icon.cord(if look.grade == 0 then 'M67 58L76 53' else 'M65 51L73 44', look.trim[1], 3)),
    icon.shine('M28 44Q33 34 39 29'),
    if look.grade == 0 then icon.ball(48, 32, 4, look.trim) else icon.jewel(48, 32, 8, look.gem),
  ], 48, 48, 0.95, 20),

  helmet(look): [
    if look.grade == 1 then icon.mirrored(shape('M68 46Q92 42 86 10Q80 28 62 30Z', icon.shades.cream)),
    wings(look, 68, 50, 0.8, -22),
    from(look, 2, shape('M48 3Q62 14 55 28H41Q34 14 48 3Z', look.gem)),
    icon.mirrored(shape('M60 56H77V74Q72 84 61 86Z', look.main)),
    shape('M19 58Q17 21 48 20Q79 21 77 58Z', look.main),
    shape('M43 19H53V54H43Z', look.trim),
    shape('M16 51H80V63H55L48 76L41 63H16Z', look.trim),
    from(look, 1, icon.jewel(48, 56, 7, look.gem)),
    icon.shine('M26 43Q28 32 37 28'),
  ],

  armour(look): [
    wings(look, 62, 34, 0.75, -6),
    shape('M29 68H67L73 86Q48 94 23 86Z', look.main),
    shape('M24 20L37 14Q48 28 59 14L72 20Q68 34 74 44L66 70H30L22 44Q28 34 24 20Z', look.main),
    svg.line('M48 26V64M30 46Q40 53 48 46Q56 53 66 46', look.main[2], 2),
    icon.cord('M37 15Q48 30 59 15', look.trim[1], 3),
    from(look, 1, icon.mirrored(shape('M64 20Q88 14 91 42Q72 44 64 20Z', look.trim))),
    shape('M28 64H68V73H28Z', look.trim),
    if look.grade == 0 then icon.ball(48, 68, 6, look.trim) else icon.jewel(48, 40, 8, look.gem),
    icon.shine('M33 28V39'),
  ],

  boots(look):
    local top = if look.grade == 0 then 30 else 18;
    local boot = [
      shape('M24 ' + top + 'H52L51 55Q56 61 68 63Q79 67 78 79H21Q25 55 24 ' + top + 'Z', look.main),
      shape('M20 78H79V85H20Z', leather),
      from(look, 1, shape('M60 62Q79 64 78 78H57Q56 68 60 62Z', look.trim)),
      shape('M20 ' + (top - 6) + 'H56L54 ' + (top + 7) + 'H22Z', look.trim),
      svg.line('M43 46H51M43 53H51', look.main[2], 2.5),
    ];
    [
      svg.place(14, -6, boot),
      svg.place(-4, 5, boot),
      from(look, 2, svg.place(33, 62, icon.wing(look.trim), 0.72, flip=true)),
      from(look, 1, icon.jewel(33, 62, 6, look.gem)),
    ],

  ring(look): [
    wings(look, 56, 40, 0.8, 6),
    shape('M48 32A28 28 0 1 0 48.1 32ZM48 44A17 17 0 1 1 47.9 44Z', look.main),
    icon.shine('M25 60Q26 74 37 80'),
    shape('M33 30H63L58 44H38Z', look.trim),
    if look.grade == 0 then icon.jewel(48, 26, 13, look.gem) else [
      shape('M37 9H59L68 21L48 40L28 21Z', look.gem),
      svg.line('M30 21H66M42 10L40 21L48 38L56 21L54 10', '#fff', 1.5, { opacity: 0.7 }),
    ],
  ],

  necklace(look): [
    icon.cord('M48 56C8 40 12 9 48 9C84 9 88 40 48 56', if look.grade == 0 then leather[1] else look.trim[1], 3),
    icon.mirrored([icon.ball(64, 47, 6, look.main), icon.ball(73, 37, 5, look.gem), from(look, 1, icon.ball(76, 26, 5, look.main))]),
    wings(look, 56, 76, 0.75, 14),
    if look.grade == 0 then [shape('M38 56H58Q60 78 42 91Q44 74 38 56Z', look.main), shape('M37 51H59V59H37Z', look.trim)]
    else [shape('M48 49Q70 62 64 78L48 92L32 78Q26 62 48 49Z', look.main), icon.jewel(48, 70, 9, look.gem)],
  ],

  charm(look): [
    wings(look, 62, 50, 0.75),
    icon.cord('M48 20C32 2 64 2 48 20V72', '#f0503c', 2.5),
    shape('M43 72H53L58 91H38Z', icon.shades.red),
    shape([
      'M36 19H60L69 30V69H27V30Z',
      'M37 17H59L75 33V55L59 71H37L21 55V33Z',
      'M48 13Q58 22 70 22Q70 34 79 44Q70 54 70 66Q58 66 48 75Q38 66 26 66Q26 54 17 44Q26 34 26 22Q38 22 48 13Z',
    ][look.grade], look.main),
    icon.ball(48, 45, 17, look.gem),
    svg.text(['吉', '福', '运'][look.grade], 48, 45, 21, outlineWidth=1.5),
  ],
}
