// The battle screen's furniture and hints, and the pictures of a hunt.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;
local inked = svg.stroke(colors.ink, 2);

local mirrored(width, body) = [body, svg.place(width, 0, body, flip=true)];

// A banner with folded ends and a sign on each of them.
local titlePlate(tone, glyph) = svg.document(340, 72, [
  shapes.face(tone),
  mirrored(340, svg.path('M60 20H4L18 42L4 64H60Z', shapes.tones[tone][2], inked)),
  svg.rect(34, 8, 272, 54, 'url(#face)', 16, inked),
  svg.rect(37.5, 11.5, 265, 47, 'none', 13, svg.stroke(colors.gold, 2.5)),
  svg.rect(46, 15, 248, 14, '#fff', 7, { opacity: 0.16 }),
  mirrored(340, svg.outlined(svg.emoji(glyph, 36, 36, 42))),
]);

local pennant(i) =
  local t = (i + 0.5) / 7;
  local tone = shapes.tones[['red', 'gold', 'blue', 'green'][i % 4]];
  svg.place(230 * t, 74 * (1 - t * t) + 2, svg.path('M-13 0H13L0 30Z', tone[0], inked), rotate=-33 * t);

local pkFrame = mirrored(640, [
  [pennant(i) for i in std.range(0, 6)],
  svg.line('M0 76Q115 76 230 2', colors.ink, 3),
  svg.path('M-4 -4H34V112L15 96L-4 112Z', shapes.tones.blue[1], inked),
  svg.line('M27 0V97', colors.gold, 3),
  svg.star(12, 44, 11, 5, colors.gold),
]);

local thorn(x, y, turn) = svg.place(x, y, svg.path('M-7 0Q-2 12 2 24Q4 10 7 0Z', '#4a1f45', inked), rotate=turn);

local bossFrame = [
  svg.gradient('gloom', [[0, '#5a0d1c', 0.8], [1, '#5a0d1c', 0]]),
  svg.rect(0, 0, 640, 150, 'url(#gloom)'),
  mirrored(640, [
    [thorn(at[0], at[1], at[2]) for at in [[12, 88, -70], [34, 50, -50], [70, 28, -25], [112, 18, -10], [156, 10, -12]]],
    svg.line('M-4 132Q8 34 104 19T220 -8', colors.ink, 15),
    svg.line('M-4 132Q8 34 104 19T220 -8', '#5f2a58', 11),
    svg.line('M-6 40Q40 44 66 -6', colors.ink, 11),
    svg.line('M-6 40Q40 44 66 -6', '#7a3a6e', 7),
  ]),
];

// The wood around the log is flat, since its two pictures overlap more or less with the screen's height.
local wood = '#463526';
local logWell(y, height) = svg.rect(12, y, 616, height, colors.well, 14, svg.stroke('#0f0b07', 3));

local mapInfoButton(chevron) = svg.document(156, 60, [
  shapes.slab(156, 60, 'teal'),
  svg.text('地图信息', 62, 28, 23),
  shapes.sign(chevron, 4),
]);

// It may lie over the log for a long time, so it is one line, which the room below it lifts onto the oldest rows.
local hint(glyph, advice) = svg.document(500, 100, [
  svg.gradient('paper', ['#fffaf0', '#f7e3b0']),
  svg.rect(2, 2, 496, 48, 'url(#paper)', 24, svg.stroke(colors.trim, 3)),
  svg.emoji(glyph, 38, 26, 36),
  svg.text(advice, 268, 26, 23, '#8a3208', outline=null),
]);

local leaves(list, color) = [svg.circle(at[0], at[1], at[2], color) for at in list];

// It is 300 x 150 large, and something in it is watching.
local bush = [
  svg.outlined([
    leaves([[52, 100, 42], [102, 64, 46], [160, 56, 48], [214, 72, 42], [252, 104, 38], [150, 100, 42]], '#2f8a3c'),
    svg.rect(40, 100, 220, 42, '#2f8a3c', 20),
  ], width=3),
  leaves([[48, 90, 27], [98, 52, 28], [158, 42, 29], [214, 60, 24], [254, 94, 22]], '#56b44a'),
  leaves([[42, 80, 9], [90, 42, 10], [150, 30, 10], [210, 50, 8]], '#8fdc6a'),
  svg.ellipse(152, 102, 52, 25, '#14351c'),
  [[svg.ellipse(x, 100, 11, 13, '#ffe27a'), svg.ellipse(x + 1, 101, 3.5, 9, colors.ink)] for x in [132, 172]],
  leaves([[70, 122, 5], [82, 114, 5], [226, 118, 5]], '#ff7a62'),
];

local huntScene = [
  svg.gradient('sky', ['#7fd0f7', '#e3f7ff']),
  svg.gradient('grass', ['#a5dc62', '#5cb446']),
  svg.element('clipPath', { id: 'window' }, svg.rect(2, 2, 548, 166, '#fff', 16)),
  svg.group([
    svg.rect(0, 0, 552, 170, 'url(#sky)'),
    leaves([[236, 40, 16], [258, 32, 21], [282, 41, 15]], '#fff'),
    svg.path('M0 100L70 46L130 88L200 60L290 104L390 50L470 86L552 56V170H0Z', '#8fc3c4'),
    svg.path('M0 108Q140 80 290 102T552 94V170H0Z', 'url(#grass)'),
    svg.emoji('🌴', 40, 78, 120),
    svg.emoji('🌳', 520, 66, 110),
    [svg.emoji('🐾', 222 + 40 * i, 150 - 7 * i, 26, rotate=70) for i in [0, 1, 2]],
    svg.ellipse(142, 154, 52, 8, '#000', { opacity: 0.18 }),
    svg.outlined(svg.emoji('🏹', 112, 112, 76)),
    svg.outlined(svg.emoji('🍖', 170, 132, 48)),
    svg.place(322, 68, bush, 0.66),
  ], { 'clip-path': 'url(#window)' }),
  svg.rect(2, 2, 548, 166, 'none', 16, svg.stroke(colors.ink, 3)),
];

shapes.inUiFolder({
  public_020: titlePlate('wood', '🌿'),
  war_008: titlePlate('blue', '⚔️'),
  war_010: titlePlate('red', '🔥'),
  'battle/frame_pk': svg.document(640, 150, pkFrame),
  'battle/frame_boss': svg.document(640, 150, bossFrame),

  'battle/name_plate': svg.document(164, 26, [
    shapes.face('wood'),
    svg.rect(2, 1, 160, 24, '#120c07', 10, { opacity: 0.55 }),
    svg.rect(1, 1, 41, 24, 'url(#face)', 9, svg.stroke(colors.ink, 1.5)),
  ]),

  'battle/deck': svg.document(640, 500, [
    svg.gradient('strip', [colors.wood, wood]),
    svg.rect(0, 0, 640, 500, wood),
    svg.rect(0, 0, 640, 70, 'url(#strip)'),
    svg.rect(0, 0, 640, 6, colors.ink),
    svg.rect(0, 1.5, 640, 3, colors.trim),
    logWell(74, 460),
  ]),
  'battle/deck_foot': svg.document(640, 192, [svg.rect(0, 0, 640, 192, wood), logWell(-40, 56)]),

  BTN_Mapinfo_up: mapInfoButton('M121 33L130 24L139 33'),
  BTN_Mapinfo_down: mapInfoButton('M121 24L130 33L139 24'),

  ChangeMap: hint('🗺️', '打败地图首领，就能开启新的地图！'),
  MSG_Level_Remind: hint('⚡', '等级不够？快速战斗立即获得大量经验'),

  'battle/bush': svg.document(300, 150, bush),
  'battle/hunt_scene': svg.document(552, 170, huntScene),
})
