// The pictures of the dialogs that upgrade a piece: intensify, inheritance, god level and suits.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local inked = svg.stroke(colors.ink, 3);

// The empty place of the luck pet: a dashed frame with a paw and a plus.
local luckSlot = svg.document(112, 112, [
  svg.rect(4, 4, 104, 104, colors.well, 18, svg.stroke(colors.trim, 4) + { 'stroke-dasharray': '12 7' }),
  svg.outlined(svg.emoji('🍀', 56, 50, 52)),
  svg.circle(86, 86, 15, colors.gold, inked),
  svg.line('M86 78V94M78 86H94', colors.ink, 4),
]);

// Points from what a piece is now to what it would become.
local arrow = svg.document(72, 56, [
  shapes.face('gold'),
  svg.path('M6 18H38V6L66 28L38 50V38H6Z', 'url(#face)', inked),
]);

// The empty place of the receiving piece in an inheritance.
local target = svg.document(120, 120, [
  svg.rect(4, 4, 112, 112, colors.well, 16, svg.stroke(colors.quiet, 4) + { 'stroke-dasharray': '12 8' }),
  svg.circle(60, 60, 24, colors.teal, inked),
  svg.line('M60 46V74M46 60H74', colors.text, 6),
]);

// Behind the suit's introduction.
local suitCrest = svg.document(160, 160, svg.group([
  svg.path('M80 14Q104 30 136 28Q140 110 80 146Q20 110 24 28Q56 30 80 14Z', colors.gold),
  svg.star(80, 74, 30, 13, colors.well),
], { opacity: 0.12 }));

shapes.inUiFolder({
  'equipment/luck_slot': luckSlot,
  'equipment/upgrade_arrow': arrow,
  'equipment/inherit_target': target,
  'equipment/suit_crest': suitCrest,
})
