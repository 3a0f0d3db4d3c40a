// A dialog's picture: a subject on the island's lawn, over a dark strip for a line of text.

local pen = import 'animations/pen.libsonnet';
local svg = import 'art/svg.libsonnet';
local scenery = import 'scenery.libsonnet';

local width = 552;
local height = 184;

function(sky, subject) svg.document(width, height, [
  svg.element('clipPath', { id: 'card' }, svg.rect(1, 1, width - 2, height - 2, '#000', 16)),
  svg.group([
    svg.gradient('sky', sky),
    svg.rect(0, 0, width, height, 'url(#sky)'),
    [svg.place(276, 96, pen.patch('M0 0L-36-320H36Z', '#fff', 0.2), rotate=24 * i) for i in std.range(0, 14)],
    pen.patch('M0 112Q70 76 150 108T330 104T552 100V184H0Z', '#6dbf55'),
    pen.patch('M0 130Q276 92 552 130V184H0Z', '#9bde62'),
    scenery.palm(36, 132, 1.1),
    scenery.palm(518, 132, 1.1, flip=true),
    subject,
    svg.rect(0, 136, width, 48, svg.colors.well, 0, { opacity: 0.82 }),
  ], { 'clip-path': 'url(#card)' }),
  svg.rect(1.5, 1.5, width - 3, height - 3, 'none', 16, svg.stroke(svg.colors.trim, 3)),
])
