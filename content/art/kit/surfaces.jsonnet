// What everything else lies on. All but the backdrop are nine-slices whose middle third stretches.

local svg = import 'art/svg.libsonnet';
local shapes = import 'shapes.libsonnet';
local colors = svg.colors;

local panel(y, height, fill) = [
  svg.rect(1, y + 1, 94, height - 2, fill, 22, svg.stroke(colors.ink, 2)),
  svg.rect(3.5, y + 3.5, 89, height - 7, 'none', 19.5, svg.stroke(colors.trim, 3)),
  svg.rect(6, y + 6, 84, height - 12, 'none', 17, svg.stroke('#000', 2) + { opacity: 0.25 }),
];

local well(y, height) = [
  svg.rect(0, y + 2, 48, height - 2, '#fff', 15, { opacity: 0.1 }),
  svg.rect(0, y, 48, height - 2, '#0f0b07', 15),
  svg.rect(1.5, y + 3.5, 45, height - 7, colors.well, 13.5),
];

// The halves of a surface that stretches with the screen overlap, so they are of one flat colour.
local flatWood = '#463526';

local flourish = [
  svg.gradient('fade', [[0, colors.trim, 0], [1, colors.trim, 0.9]], across=true),
  svg.rect(0, 5, 40, 2, 'url(#fade)'),
  svg.path('M36 6L41.5 1L47 6L41.5 11Z', colors.trim),
];

local plank(i) = [
  svg.rect(80 * i, 0, 80, 1386, '#000', 0, { opacity: [0, 0.07, 0.02, 0.09][i % 4] }),
  svg.rect(80 * i - 1, 0, 2, 1386, '#000', 0, { opacity: 0.25 }),
  svg.rect(80 * i + 1, 0, 1, 1386, '#fff', 0, { opacity: 0.04 }),
  [svg.rect(80 * i, i * 277 % 460 + 460 * joint, 80, 2, '#000', 0, { opacity: 0.2 }) for joint in [0, 1, 2]],
];

shapes.inKitFolder({
  panel: svg.document(96, 96, [
    svg.gradient('wood', [[0.25, colors.wood], [0.75, colors.woodDark]]),
    panel(0, 96, 'url(#wood)'),
  ]),
  panel_top: svg.document(96, 96, panel(0, 192, flatWood)),
  panel_bottom: svg.document(96, 96, panel(-96, 192, flatWood)),
  well: svg.document(48, 48, well(0, 48)),
  well_top: svg.document(48, 48, well(0, 96)),
  well_bottom: svg.document(48, 48, well(-48, 96)),
  card: svg.document(60, 60, [
    svg.gradient('wood', [[0.25, '#654c35'], [0.75, '#503b29']]),
    svg.rect(1, 1, 58, 58, 'url(#wood)', 16, svg.stroke(colors.ink, 2)),
    svg.rect(2.75, 2.75, 54.5, 54.5, 'none', 14.5, svg.stroke('#9a7848', 1.5)),
  ]),
  highlight: svg.document(60, 60, [
    svg.rect(2, 2, 56, 56, colors.gold, 15, svg.stroke(colors.gold, 4) + { 'fill-opacity': 0.16 }),
  ]),
  paper: svg.document(60, 60, [
    svg.gradient('paper', [[0.25, '#fbefcf'], [0.75, '#efd9a6']]),
    svg.rect(1, 1, 58, 58, 'url(#paper)', 14, svg.stroke('#7a5526', 2)),
    svg.rect(5, 5, 50, 50, 'none', 10, svg.stroke('#cfae6e', 1.5)),
  ]),
  shade: svg.document(48, 48, svg.rect(0, 0, 48, 48, '#120c07', 16, { opacity: 0.72 })),
  pill: svg.document(45, 39, svg.rect(1, 1, 43, 37, colors.well, 12, svg.stroke('#0f0b07', 2))),
  input: svg.document(48, 48, svg.rect(1, 1, 46, 46, colors.well, 14, svg.stroke('#9a7848', 2))),
  ribbon: svg.document(54, 42, [
    svg.gradient('wood', [colors.wood, colors.woodDark]),
    svg.rect(0.75, 0.75, 52.5, 40.5, 'url(#wood)', 15, svg.stroke(colors.ink, 1.5)),
    svg.rect(2.5, 2.5, 49, 37, 'none', 13.5, svg.stroke(colors.trim, 2)),
  ]),
  plate: svg.document(120, 63, [
    shapes.slab(120, 63, 'gold', 24),
    [svg.circle(x, 30, 4, '#fff3c4', svg.stroke('#a85f10', 1.5)) for x in [20, 100]],
  ]),
  divider: svg.document(96, 6, [
    svg.gradient('fade', [[0, colors.trim, 0], [0.33, colors.trim, 0.5], [0.67, colors.trim, 0.5], [1, colors.trim, 0]], across=true),
    svg.rect(0, 2, 96, 2, 'url(#fade)'),
  ]),
  flourish_left: svg.document(48, 12, flourish),
  flourish_right: svg.document(48, 12, svg.place(48, 0, flourish, flip=true)),
  backdrop: svg.document(640, 1386, [
    svg.radial('light', ['#443324', '#261c13'], cy=0.4, r=0.75),
    svg.rect(0, 0, 640, 1386, 'url(#light)'),
    std.makeArray(8, plank),
  ]),
})
