// The arena: a ring of sand below its stands, and the signs of its page.
local land = import 'art/islands/scenery.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors, faint = land.faint;
local inked = svg.stroke(colors.ink, 2.5);

local cloths = ['#ef5f55', '#ffd055', '#4cc5bd', '#8f6fe0', '#fffaf0', '#4d9be8'];
local skins = ['#ffd9b0', '#e8b584', '#b9805a'];

// The stands curve towards the viewer: a line at height y in the middle is lower at the sides.
local sag(x) = 44 * std.pow((x - 320) / 340, 2);
local curve(y) = 'M-20 ' + (y + 44) + 'Q320 ' + (y - 44) + ' 660 ' + (y + 44);
local below(y, fill, more={}) = svg.path(curve(y) + 'V1400H-20Z', fill, more);

local spectator(seed) = [
  if seed % 4 == 0 then svg.line('M-7-8L-13-21M7-8L13-21', skins[seed % 3], 3.5),
  svg.rect(-9, -12, 18, 18, cloths[seed % 6], 7),
  svg.circle(0, -18, 7, skins[seed % 3]),
  svg.path('M-7-19a7 7 0 0 1 14 0q-7-4-14 0Z', ['#4a2c18', '#22201f', '#c9772e', '#6b4428', '#eee'][seed % 5]),
];

local tier(row) =
  local y = 452 + 32 * row;
  [
    [
      local x = 26 * i + 13 * (row % 2);
      svg.place(x, y + sag(x), spectator((i * i * 7 + i * 3 + row * 11) % 61))
      for i in std.range(0, 25)
    ],
    below(y, if row % 2 == 0 then '#c9a06c' else '#bd925e'),
    svg.line(curve(y), '#ecd0a0', 4),
  ];

local flag(color) = [
  svg.line('M0 0V-84', '#6b4428', 4),
  svg.path('M2-82q16-6 26 2t24 2L40-66L52-54q-14 6-24-2T2-56Z', color),
  svg.circle(0, -86, 4.5, colors.gold),
];

local arch(width, height, fill) =
  svg.path('M' + -width + ' 0V' + -height + 'a' + width + ' ' + width + ' 0 0 1 ' + 2 * width + ' 0V0Z', fill);

local torch = [
  land.glow(0, -50, 34, 34, '#ffd45e'),
  svg.path('M-10-40H10L4-26V0H-4V-26Z', '#5d3f30'),
  svg.path('M0-70Q16-50 8-41H-8Q-14-50-4-58Z', '#ff7a2e'),
  svg.path('M0-56Q8-46 4-41H-4Q-6-47 0-56Z', '#ffe680'),
];

local sword = [
  svg.path('M0-52L7-42V22H-7V-42Z', '#e9eef5', inked),
  svg.rect(-4, 26, 8, 22, '#8a5c38', 3, inked),
  svg.rect(-14, 20, 28, 8, colors.gold, 4, inked),
];
local swords = [svg.place(0, 0, sword, rotate=angle) for angle in [-42, 42]];

local ground = svg.document(640, 1386, [
  svg.gradient('sky', ['#4fb2f0', '#cdefff']),
  svg.gradient('sand', [[0, '#f6dca0'], [0.5, '#eec27c'], [1, '#d9a05a']]),
  svg.rect(0, 0, 640, 1386, '#cdefff'),
  svg.rect(0, 0, 640, 440, 'url(#sky)'),
  land.plant(land.cloud(), [[110, 310, 0.9], [540, 290, -0.7], [330, 150, 1]]),
  [svg.place(20 + 100 * i, 372 + sag(20 + 100 * i), flag(cloths[i % 4])) for i in std.range(0, 6)],
  below(366, '#e8cc9a'),
  svg.line(curve(366), '#fff0cc', 8),
  [svg.place(x, 420 + sag(x), arch(15, 24, '#a9784c')) for x in std.makeArray(13, function(i) 20 + 50 * i)],
  below(420, '#b3864f'),
  [tier(row) for row in std.range(0, 3)],
  below(552, '#a8503c'),
  svg.line(curve(552), colors.trim, 7),
  [svg.place(x, 630 + sag(x), [arch(36, 30, '#e8cc9a'), arch(29, 30, '#54281e')]) for x in [112, 320, 528]],
  [svg.place(x, 634 + sag(x), torch, 0.9) for x in [14, 216, 424, 626]],
  below(624, 'url(#sand)'),
  svg.line(curve(628), '#7a4d2a', 10, faint(0.2)),
  land.scatter(3, 70, [0, 690, 640, 600], function(x, y, chance) svg.ellipse(x, y, 3 + 6 * chance, 2 + 2 * chance, '#b9803e', faint(0.3))),
  svg.ellipse(320, 920, 300, 230, 'none', svg.stroke('#fff6dc', 8) + faint(0.7)),
  svg.ellipse(320, 920, 270, 204, 'none', svg.stroke('#c8553f', 4) + faint(0.5)),
  svg.star(320, 900, 130, 56, '#c8553f', 8, faint(0.25)),
  land.plant(land.rock('#d8c4a4', '#a8906e'), [[50, 1170, 0.9], [596, 1150, -0.7]]),
  [svg.place(x, 490, swords, 0.6) for x in [206, 434]],
  svg.place(220, 461, shapes.slab(200, 58, 'red', 18)),
  svg.text('竞技场', 320, 487, 34, colors.gold),
]);

local branch = [
  svg.line('M-4 44Q-58 38-56-14', colors.goldDark, 3),
  [
    svg.place(leaf[0], leaf[1], svg.path('M0 0Q-8-9 0-20Q8-9 0 0Z', colors.gold, svg.stroke(colors.goldDark, 1)), rotate=leaf[2] + turn)
    for leaf in [[-14, 42, -76], [-30, 36, -58], [-44, 25, -38], [-52, 11, -18], [-56, -4, 0]]
    for turn in [-26, 30]
  ],
];

shapes.inUiFolder({
  'arena/ground': ground,
  'arena/laurel': svg.document(132, 100, [svg.place(66, 48, branch, 0.92, flip=side) for side in [false, true]]),
  'arena/pedestal': svg.document(168, 48, [
    svg.path('M4 20V30A80 16 0 0 0 164 30V20Z', '#a8906e', inked),
    svg.ellipse(84, 20, 80, 16, '#f3e6cc', inked),
    svg.ellipse(84, 20, 62, 10, '#c8553f', faint(0.35)),
  ]),
  'arena/crest': svg.document(112, 112, svg.place(56, 56, [
    shapes.face('red'),
    svg.place(0, 0, swords, 1.2),
    svg.path('M0-34Q16-26 30-28Q34 22 0 40Q-34 22-30-28Q-16-26 0-34Z', 'url(#face)', svg.stroke(colors.gold, 4)),
    svg.tinted(svg.emoji('🐾', 0, 0, 38), colors.text, 1),
  ])),

  // It stands for a rival's first pet, which is kept a secret.
  ICON_2st_Pet: svg.document(96, 96, [
    svg.outlined(svg.tinted(svg.emoji('🐅', 48, 48, 86), '#6a4aa8', 1), '#cf9bff'),
    svg.text('?', 50, 50, 54, colors.gold),
  ]),
})
