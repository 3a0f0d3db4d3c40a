// The pictures of smelting and the forge.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local sign(body) = svg.document(64, 64, svg.outlined(body));
local glyph(emoji, size=50, y=34) = svg.emoji(emoji, 32, y, size);

// A crucible over its flame; the god mode's has a star rising out of it.
local crucible = [glyph('🔥', 44, 40), svg.path('M12 22H52L46 40H18Z', '#8a6a48', svg.stroke(colors.ink, 3))];

shapes.inUiFolder({
  ICON_Smelting: sign(crucible),
  ICON_Smelting_God: sign(crucible + [svg.star(32, 14, 12, 5, colors.gold, 5, svg.stroke(colors.ink, 2))]),
  'equipment/anvil': sign(glyph('⚒️')),
  'equipment/smelt_points': sign(glyph('♨️', 46)),
})
