// The family's contests and welfare: the welfare maps, the fight marks and the pet slots.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local inked = svg.stroke(colors.ink, 2.5);

local scene(sky, ground, glyphs) = svg.document(104, 104, [
  svg.gradient('sky', sky),
  svg.rect(2, 2, 100, 100, 'url(#sky)', 16, inked),
  svg.path('M3 70Q52 56 101 70V86Q101 101 86 101H18Q3 101 3 86Z', ground),
  [svg.shadowed(svg.outlined(svg.emoji(glyph[0], glyph[1], glyph[2], glyph[3]))) for glyph in glyphs],
]);

local stamp(tone, words) = svg.document(72, 72, [
  shapes.face(tone),
  svg.circle(36, 36, 33, 'url(#face)', inked),
  svg.circle(36, 36, 26, 'none', svg.stroke(colors.text, 2) + { opacity: 0.7 }),
  svg.place(36, 37, svg.text(words, 0, 0, 24), rotate=-12),
]);

local manor(tone, glyph) = svg.document(68, 68, [
  shapes.face(tone),
  svg.circle(34, 34, 31, 'url(#face)', inked),
  svg.shadowed(svg.outlined(svg.emoji(glyph, 34, 35, 40))),
]);

local emptySlot = svg.document(96, 96, [
  svg.rect(3, 3, 90, 90, '#2a2018', 18, svg.stroke('#8a6a48', 3) + { 'stroke-dasharray': '10 6' }),
  svg.group(svg.emoji('🐾', 48, 48, 52), { opacity: 0.35 }),
]);

shapes.inUiFolder({
  'family/welfare_2101': scene(['#ffcf7a', '#fff1c8'], '#7cba4a', [['🏹', 34, 44, 46], ['🦌', 70, 60, 50]]),
  'family/welfare_2102': scene(['#8fd3ff', '#e6f7ff'], '#8fd35a', [['🐄', 52, 60, 58], ['🌾', 20, 74, 30]]),
  'family/welfare_2103': scene(['#6b5a86', '#b7a4cf'], '#8a6a48', [['⛏️', 32, 50, 44], ['💎', 72, 66, 40]]),
  'family/idling': shapes.badge(88, 32, 'green', '挂机中', 20),
  'family/ready': shapes.badge(88, 36, 'red', '已宣战', 20),
  'family/winner': stamp('gold', '胜'),
  'family/loser': stamp('grey', '败'),
  'family/front': shapes.badge(64, 30, 'red', '前排', 18),
  'family/back': shapes.badge(64, 30, 'blue', '后排', 18),
  'family/guard_mark': shapes.badge(72, 30, 'purple', '守护兽', 18),
  'family/funds': svg.document(40, 40, [svg.shadowed(svg.outlined(svg.emoji('💰', 20, 20, 34)))]),
  ICON_Family_NoPet: emptySlot,
  'family/manor_none': manor('grey', '🏰'),
  'family/manor_wind': manor('teal', '🌪️'),
  'family/manor_fire': manor('red', '🔥'),
  'family/manor_ocean': manor('blue', '🌊'),
  'family/manor_earth': manor('green', '⛰️'),
})
