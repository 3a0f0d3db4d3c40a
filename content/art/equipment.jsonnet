// The pictures of the equipment tab, the bag and their dialogs.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local inked = svg.stroke(colors.ink, 3);

local cloud(x, y, scale) = svg.place(x, y, svg.group([
  svg.rect(-70, 0, 140, 34, '#fff', 17),
  svg.circle(-26, 2, 26, '#fff'),
  svg.circle(16, -6, 34, '#fff'),
], { opacity: 0.9 }), scale);

local tuft(x, y) = svg.place(x, y, svg.line('M-8 0L-12 -12M0 0V-16M8 0L12 -12', '#4c9e3c', 4));
local flower(x, y, color) = [svg.star(x, y, 9, 5, color, 5, svg.stroke(color, 3)), svg.circle(x, y, 3.5, colors.gold)];

local ray(degrees) = svg.place(320, 490, svg.path('M0 0L-62 -620H62Z', 'url(#ray)'), rotate=degrees);

// A meadow above the sea, lit from behind the place where the role stands.
local meadow = svg.document(640, 1386, [
  svg.gradient('sky', ['#3f9fe8', '#7cc8f7', '#dff5ff']),
  svg.gradient('sea', ['#5fd0e0', '#2f9fd0']),
  svg.gradient('grass', ['#9be06a', '#55ad48', '#3b8a3c']),
  svg.gradient('ray', [[0, '#fff', 0], [1, '#fff', 0.4]]),
  svg.rect(0, 0, 640, 520, 'url(#sky)'),
  [ray(degrees) for degrees in [-72, -48, -24, 0, 24, 48, 72]],
  cloud(150, 120, 1),
  cloud(520, 190, 0.8),
  cloud(190, 360, 0.6),
  cloud(470, 400, 0.5),
  svg.path('M-20 505L70 420L130 470L190 440L270 505Z', '#8fc4d8'),
  svg.path('M390 505L470 448L520 476L590 410L670 505Z', '#8fc4d8'),
  svg.rect(0, 500, 640, 120, 'url(#sea)'),
  svg.line('M140 520h40M420 528h56M250 540h30', '#fff', 3, { opacity: 0.5 }),
  svg.path('M0 584Q320 520 640 584V700H0Z', '#f6e0a4'),
  svg.path('M0 600Q320 540 640 600V1386H0Z', 'url(#grass)'),
  [tuft(spot[0], spot[1]) for spot in [[160, 700], [480, 712], [210, 790], [420, 830], [300, 900], [60, 880], [590, 860]]],
  flower(150, 640, '#fff'),
  flower(492, 650, '#ff9fb8'),
  flower(250, 840, '#ff9fb8'),
  flower(390, 770, '#fff'),
  flower(470, 900, '#fff'),
]);

local pedestal = svg.document(300, 100, [
  svg.gradient('side', ['#a89880', '#d8cab0', '#948468'], across=true),
  svg.ellipse(150, 66, 148, 33, '#1d5a24', { opacity: 0.35 }),
  svg.path('M14 36V58A136 32 0 0 0 286 58V36Z', 'url(#side)', inked),
  svg.line('M62 62V81M120 68V88M180 68V88M238 62V81', '#7a6a52', 2),
  svg.ellipse(150, 36, 136, 32, '#f2e7cf', inked),
  svg.ellipse(150, 36, 108, 23, 'none', svg.stroke(colors.trim, 3) + { 'stroke-dasharray': '14 8' }),
]);

local suitBadge = svg.document(72, 80, [
  shapes.face('purple'),
  svg.path('M36 3Q50 12 67 11Q71 58 36 77Q1 58 5 11Q22 12 36 3Z', 'url(#face)', inked),
  svg.path('M36 10Q48 17 61 17Q62 54 36 70Q10 54 11 17Q24 17 36 10Z', 'none', svg.stroke(colors.gold, 2.5)),
  svg.star(36, 27, 11, 5, colors.gold),
  svg.text('套装', 36, 48, 22),
]);

// A heap of things beside the bag's title: [glyph, x, y, size, degrees].
local heap(things) = svg.document(152, 88, svg.outlined([
  svg.emoji(thing[0], thing[1], thing[2], thing[3], rotate=thing[4])
  for thing in things
]));

local sign(body) = svg.document(64, 64, svg.outlined(body));
local glyph(emoji, hue=0) = svg.emoji(emoji, 32, 32, 54, hue);
local cornerSign(path, tone) = [shapes.face(tone), svg.path(path, 'url(#face)', svg.stroke(colors.ink, 2))];
local handedOn = cornerSign('M30 42H45V34L61 48L45 62V54H30Z', 'green');
local raised = cornerSign('M42 62V47H34L48 30L62 47H54V62Z', 'green');

local emblem = svg.document(200, 200, svg.group([
  svg.line('M26 26L174 174M174 26L26 174M136 168L168 136M32 136L64 168', colors.quiet, 12),
  svg.path('M100 30Q126 46 156 44Q162 136 100 172Q38 136 44 44Q74 46 100 30Z', colors.quiet, svg.stroke(colors.well, 6)),
  svg.star(100, 98, 34, 15, colors.well),
], { opacity: 0.08 }));

shapes.inUiFolder({
  'equipment/meadow': meadow,
  'equipment/pedestal': pedestal,
  'equipment/suit_badge': suitBadge,
  'equipment/emblem': emblem,
  'equipment/current': shapes.badge(120, 40, 'blue', '当前装备', 22),
  'equipment/heap_left': heap([['🛡️', 112, 54, 56, 12], ['🗡️', 28, 48, 50, 0], ['🎒', 68, 45, 76, -6]]),
  'equipment/heap_right': heap([['📜', 34, 56, 52, -10], ['💎', 124, 60, 42, 14], ['🏺', 80, 45, 76, 4]]),
  'equipment/intensify': sign(glyph('🔨')),
  'equipment/inherit': sign([glyph('🔨'), handedOn]),
  'equipment/god_level': sign([glyph('🌟'), raised]),
  'equipment/god_inherit': sign([glyph('🌟'), handedOn]),
  'equipment/suit': sign([glyph('👑'), raised]),
  'equipment/vit': sign(glyph('🍖')),
  'equipment/str': sign(glyph('💪')),
  'equipment/sta': sign(glyph('🛡️')),
  'equipment/spd': sign(glyph('⚡')),
})
