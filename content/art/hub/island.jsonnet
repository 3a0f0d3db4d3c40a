local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';

local glyph(width, height, emoji) = svg.document(width, height, svg.emoji(emoji, width / 2, height / 2, 0.8 * height));
local buildings = { forge: '🌋', altar: '⛩️', dojo: '🏯', arena: '🏟️', lodge: '🛖', market: '🏪', workshop: '🔮', tent: '🎪' };

shapes.inUiFolder({ ['hub/' + key]: glyph(184, 168, buildings[key]) for key in std.objectFields(buildings) } + {
  'hub/island': svg.document(640, 1386, [svg.rect(0, 0, 640, 1386, '#8fd3f7'), svg.rect(0, 520, 640, 866, '#3fb0d8'), svg.ellipse(320, 800, 350, 260, '#7cc653')]),
  'hub/cloud_large': glyph(176, 72, '☁️'),
  'hub/cloud_small': glyph(112, 48, '☁️'),
  'hub/birds': glyph(96, 52, '🕊️'),
  'hub/christmas_tree': glyph(104, 128, '🎄'),
  'hub/christmas_star': glyph(48, 48, '⭐'),
  'hub/snowman': glyph(80, 96, '⛄'),
  'hub/carpet': svg.document(200, 72, svg.ellipse(100, 36, 98, 34, '#8f4fe0')),
  'hub/name_board': svg.document(128, 38, shapes.slab(128, 38, 'wood')),
  'hub/gift': svg.document(196, 68, [svg.text('每日福利', 76, 50, 22), svg.emoji('🎁', 162, 34, 56)]),
  'hub/portrait_back': svg.document(104, 104, svg.rect(0, 0, 104, 104, '#8fd3f7', 12)),
})
