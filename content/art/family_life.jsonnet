// Family life: the guardian fairy that is not chosen yet.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local inked = svg.stroke(colors.ink, 2.5);

shapes.inUiFolder({
  'family/fairy_gray': svg.document(132, 132, [
    svg.circle(66, 66, 63, '#6d6a66', inked),
    svg.circle(66, 66, 56, '#9c9893', inked),
    svg.group(svg.emoji('🧚', 66, 66, 88, saturation=0, brightness=0.8), { opacity: 0.55 }),
  ]),
})
