// The pet workshop's slots and arrows, and the marks of the skill cells.

local svg = import 'art/svg.libsonnet';
local shapes = import 'kit/shapes.libsonnet';
local colors = svg.colors;

// A sunken place with a faint paw, waiting for a pet.
local emptySlot = svg.document(120, 120, [
  svg.rect(3, 3, 114, 114, colors.well, 20, svg.stroke(colors.trim, 3) + { 'stroke-dasharray': '10 7' }),
  svg.group([
    svg.ellipse(60, 70, 17, 14, colors.trim),
    [svg.circle(pad[0], pad[1], 7, colors.trim) for pad in [[38, 48], [51, 38], [69, 38], [82, 48]]],
  ], { opacity: 0.35 }),
]);

local arrow = svg.document(64, 48, [
  svg.path('M4 16H36V4L60 24L36 44V32H4Z', colors.gold, svg.stroke(colors.ink, 2.5)),
]);

// The light round a chosen skill, and the cross on one that the pet can't learn.
local light = svg.document(128, 128, [
  svg.radial('glow', [[0, '#fff6b0', 0.95], [0.6, '#ffd055', 0.6], [1, '#ffd055', 0]]),
  svg.circle(64, 64, 62, 'url(#glow)'),
  svg.rect(8, 8, 112, 112, 'none', 20, svg.stroke('#fff2a8', 5)),
]);

local none = svg.document(56, 56, [
  svg.circle(28, 28, 25, '#f0453a', svg.stroke(colors.ink, 2.5)),
  shapes.sign('M18 18L38 38M38 18L18 38', 5),
]);

shapes.inUiFolder({
  ICON_Empty_bg_01: emptySlot,
  'pets/fuse_arrow': arrow,
  'pets/skill_light': light,
  'pets/skill_none': none,
})
