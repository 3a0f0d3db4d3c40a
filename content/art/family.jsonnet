// The family tab: the village, the menu's tiles, the two guardian fairies and the level badges.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local inked = svg.stroke(colors.ink, 2.5);

// Each of these stands on its origin.
local shadow(width) = svg.ellipse(0, 0, width, width / 6, '#1d4a1a', { opacity: 0.25 });

local hut(roof) = [
  shadow(62),
  svg.path('M-44 -48V-4Q0 8 44 -4V-48Z', '#e9c48c', inked),
  svg.line('M-30 -44V-3M30 -44V-3', '#c79a5c', 3),
  svg.path('M-14 2V-22Q0 -42 14 -22V2Z', '#4a2f1a', inked),
  svg.line('M-10 -122L6 -98M10 -122L-6 -98', '#6b4524', 5),
  svg.path('M0 -106Q26 -66 60 -44Q0 -26 -60 -44Q-26 -66 0 -106Z', roof, inked),
  svg.line('M-22 -74Q0 -66 22 -74M-40 -56Q0 -43 40 -56', '#000', 2.5, { opacity: 0.2 }),
];

local banner(cloth) = [
  svg.line('M0 0V-124', colors.ink, 8),
  svg.line('M0 0V-124', '#9a6a38', 4),
  svg.path('M3 -120Q26 -128 52 -116L40 -102L52 -86Q26 -96 3 -88Z', cloth, inked),
  svg.star(22, -106, 9, 4, colors.gold),
];

local campfire = [
  svg.ellipse(0, -4, 64, 18, '#ffe9a0', { opacity: 0.5 }),
  [svg.ellipse(x, -2 + (30 - std.abs(x)) / 6, 9, 7, '#a9a49b', inked) for x in [-30, 30, -16, 16, 0]],
  svg.path('M0 -68Q8 -48 20 -36Q30 -8 0 -6Q-30 -8 -20 -38Q-14 -30 -10 -34Q-12 -52 0 -68Z', '#ff7a2e', inked),
  svg.path('M1 -40Q16 -20 8 -11Q-14 -6 -9 -22Q-2 -28 1 -40Z', '#ffe066'),
];

local pine = [
  svg.rect(-4, -14, 8, 14, '#6b4524'),
  svg.path('M0 -78L18 -46H10L26 -12H-26L-10 -46H-18Z', '#2f8f55'),
];

local cloud = svg.group(
  [svg.rect(-70, -14, 140, 30, '#fff', 15), svg.circle(-20, -18, 26, '#fff'), svg.circle(20, -12, 20, '#fff')],
  { opacity: 0.9 },
);

local peak(x, top, reach, rock) = [
  svg.path('M' + (x - reach) + ' 840L' + x + ' ' + top + 'L' + (x + reach) + ' 840Z', rock),
  local cap = 56 * reach / (840 - top);
  svg.place(x, top, svg.path('M0 0L' + cap + ' 56L14 44L0 62L-16 44L' + -cap + ' 56Z', '#f4fbff')),
];

local village = svg.document(640, 1386, [
  svg.gradient('sky', [[0, '#3f9fe8'], [0.4, '#9bdcfa'], [0.58, '#fff0c4']]),
  svg.gradient('grass', ['#9bd862', '#4d9e3c', '#3c8434']),
  svg.rect(0, 0, 640, 1386, 'url(#sky)'),
  svg.circle(500, 440, 84, '#fff6c8', { opacity: 0.35 }),
  svg.circle(500, 440, 52, '#fff3a8'),
  svg.place(130, 400, cloud),
  svg.place(560, 500, cloud, 0.8),
  svg.place(330, 470, cloud, 0.55),
  svg.line('M232 520q10 -12 18 0q8 -12 18 0M280 545q8 -9 14 0q6 -9 14 0', '#3d6f94', 3),
  peak(90, 590, 220, '#8db4d2'),
  peak(560, 610, 210, '#8db4d2'),
  peak(340, 550, 260, '#76a2c6'),
  svg.path('M0 790Q120 740 260 782T640 768V900H0Z', '#62b56a'),
  [svg.place(spot[0], spot[1], pine, spot[2]) for spot in [[18, 812, 0.9], [160, 800, 0.7], [330, 808, 0.65], [470, 806, 0.8], [622, 806, 1]]],
  svg.path('M0 822Q320 786 640 822V1386H0Z', 'url(#grass)'),
  svg.ellipse(300, 884, 260, 40, '#ecd596'),
  svg.place(236, 836, hut('#d9a648'), 0.8),
  svg.place(404, 858, hut('#4cb5ad'), 0.95),
  svg.place(96, 884, hut('#e2703f'), 1.15),
  svg.place(176, 880, banner('#e0483a')),
  svg.place(300, 890, campfire),
]);

local stall = svg.document(148, 152, [
  svg.rect(20, 40, 108, 76, '#5c3d22', 4, inked),
  svg.emoji('🏺', 46, 84, 40),
  svg.emoji('💎', 76, 90, 28),
  svg.emoji('🍖', 104, 86, 34),
  svg.path('M26 8H122L142 48H6Z', colors.text, inked),
  svg.path('M26 8H45L33 48H6ZM64 8H84L88 48H60ZM103 8H122L142 48H115Z', '#e0483a'),
  [
    svg.place(6 + 27.2 * i, 48, svg.path('M0 0A13.6 12 0 0 0 27.2 0Z', if i % 2 == 0 then '#e0483a' else colors.text, inked))
    for i in std.range(0, 4)
  ],
  svg.path('M26 8H122L142 48H6Z', 'none', inked),
  svg.place(8, 104, shapes.slab(132, 48, 'gold', 10)),
]);

local tile(glyph, tone) = svg.document(188, 108, [
  shapes.slab(188, 108, tone),
  svg.shadowed(svg.outlined(svg.emoji(glyph, 94, 39, 58))),
]);

local fairy(sky, rays, figure) = svg.document(132, 132, [
  svg.radial('aura', sky),
  svg.gradient('rim', ['#ffe9a3', '#c08428']),
  svg.circle(66, 66, 63, 'url(#rim)', inked),
  svg.circle(66, 66, 56, 'url(#aura)', inked),
  svg.star(66, 66, 54, 30, rays, 12, { opacity: 0.35 }),
  svg.outlined(figure),
]);

local levelBadge(level) = svg.document(44, 44, [
  shapes.face(if level >= 9 then 'red' else if level >= 7 then 'purple' else if level >= 4 then 'blue' else 'green'),
  svg.path('M22 2L40 8V22Q40 36 22 42Q4 36 4 22V8Z', colors.gold, svg.stroke(colors.ink, 2)),
  svg.path('M22 6L36 11V22Q36 33 22 38Q8 33 8 22V11Z', 'url(#face)'),
  svg.text('' + level, 22, 21, 20),
]);

local nameplate(tone, words) = svg.document(144, 56, [shapes.slab(144, 56, tone), svg.text(words, 72, 26, 24)]);

shapes.inUiFolder({
  'family/village': village,
  'family/shop': stall,
  'family/ranks': tile('🏆', 'teal'),
  'family/members': tile('🤝', 'teal'),
  'family/notice': tile('📜', 'teal'),
  'family/manors': tile('🏰', 'red'),
  'family/fights': tile('⚔️', 'red'),
  'family/skills': tile('📖', 'red'),
  'family/guard': tile('🛡️', 'green'),
  'family/warehouse': tile('📦', 'green'),
  'family/maps': tile('🗺️', 'green'),

  ICON_Family_Sign_01: fairy(['#fffbe0', '#ffc24a'], '#fff', svg.emoji('🧚‍♀️', 66, 66, 88)),
  ICON_Family_Sign_02: fairy(['#a06af0', '#2a1258'], '#d9b8ff', svg.emoji('🧚‍♂️', 66, 66, 88, hue=200, brightness=0.9)),
  Family_Type_Light: nameplate('gold', '光明精灵'),
  Family_Type_Dark: nameplate('purple', '黑暗精灵'),
} + {
  ['Family_Level_' + (if level < 10 then '0' else '') + level]: levelBadge(level)
  for level in std.range(1, 10)
})
