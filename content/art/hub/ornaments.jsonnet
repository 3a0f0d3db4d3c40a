// The hub's smaller pictures: its signs, and what the seasons bring.

local pen = import 'animations/pen.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local scenery = import 'scenery.libsonnet';
local colors = svg.colors;

local snow(x, y, rx) = svg.ellipse(x, y, rx, rx * 0.26, '#fff', svg.stroke('#c4e2f5', 2));

local bough(y, half) = svg.place(52, y, [
  pen.shape('M0 ' + -1.15 * half + 'L' + half + ' 0Q0 14 ' + -half + ' 0Z', '#2f9450', 2.2),
  pen.line('M' + (6 - half) + '-2Q0 10 ' + (half - 6) + '-2', '#fff', 4),
  pen.oval(-half / 3, -9, 4, 4, '#ff5040', 1.2),
  pen.oval(half / 3, -12, 4, 4, '#ffd23e', 1.2),
]);
local present(x, y, fill) = [
  svg.rect(x, y, 22, 18, fill, 2, svg.stroke(pen.ink, 2)),
  svg.place(x + 11, y, pen.line('M0 17V0l-6-5M0 0l6-5', '#ffe36b', 3)),
];

shapes.inUiFolder({
  'hub/name_board': svg.document(128, 38, [
    shapes.face('wood'),
    svg.rect(2, 4, 124, 33, '#000', 12, { opacity: 0.3 }),
    svg.rect(2, 2, 124, 32, 'url(#face)', 11, svg.stroke(colors.ink, 3.5)),
    svg.rect(3, 3, 122, 30, 'none', 10, svg.stroke(colors.trim, 2)),
    [svg.circle(x, 18, 2.2, colors.gold) for x in [11, 117]],
  ]),

  'hub/portrait_back': svg.document(104, 104, [
    svg.gradient('sky', ['#6ec6fa', '#d9f6ff']),
    svg.rect(2, 2, 100, 100, 'url(#sky)', 12, svg.stroke(colors.trim, 4)),
  ]),

  'hub/gift': svg.document(196, 68, [
    shapes.face('red'),
    svg.path('M4 33H150V66H4L15 49.5Z', 'url(#face)', svg.stroke(colors.ink, 2)),
    svg.text('每日福利', 75, 49, 22),
    svg.gradient('glow', ['#fff0a8', colors.goldDark]),
    svg.circle(162, 34, 31, 'url(#glow)', svg.stroke(colors.ink, 2)),
    svg.outlined(svg.emoji('🎁', 162, 33, 46), width=1.5),
  ]),

  'hub/carpet': svg.document(200, 72, [
    svg.ellipse(100, 36, 97, 30, '#c8456e', svg.stroke('#7d2446', 2.5)),
    svg.ellipse(100, 36, 89, 24, 'none', svg.stroke('#ffd86b', 3) + { 'stroke-dasharray': '2 7' }),
  ]),

  'hub/christmas_tree': svg.document(104, 128, [
    snow(52, 113, 48),
    pen.shape('M45 96h14v18h-14Z', scenery.wood.dark, 2.2),
    bough(94, 44),
    bough(68, 34),
    bough(42, 25),
    present(14, 102, '#f0453a'),
    present(68, 104, '#3f9df2'),
  ]),

  'hub/christmas_star': svg.document(48, 48, [
    pen.glow(24, 24, 24, '#fff6a8'),
    svg.star(24, 25, 16, 7.5, '#ffd83a', more=svg.stroke('#b87410', 2)),
  ]),

  'hub/snowman': svg.document(80, 96, [
    snow(40, 85, 37),
    pen.line('M20 58L6 46M60 58l14-12', scenery.wood.dark, 3),
    pen.oval(40, 68, 23, 20, '#fff', 2.2),
    pen.oval(40, 37, 17, 16, '#fff', 2.2),
    pen.rod('M27 51q13 6 26 0M49 54l3 11', '#2f9450', 3.5),
    pen.shape('M24 28Q30 4 56 8Q50 14 56 28Q40 22 24 28Z', '#f0453a', 2.2),
    pen.oval(58, 8, 4.5, 4.5, '#fff', 1.8),
    [pen.spot(at[0], at[1], 2, 2.2, pen.ink) for at in [[34, 35], [46, 35], [40, 66], [40, 76]]],
    pen.shape('M39 39l12 3l-12 3Z', '#ff8a24', 1.2),
  ]),

  'hub/icon_egg': svg.document(64, 64, [
    pen.shape('M32 4C54 10 66 60 32 60S10 10 32 4Z', '#fff6df', 3),
    [pen.spot(dot[0], dot[1], dot[2], dot[2], '#6fd05a') for dot in [[26, 24, 5], [42, 38, 6], [24, 46, 4.5]]],
  ]),
})
