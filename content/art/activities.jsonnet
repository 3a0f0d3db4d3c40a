// The pictures of the reward calendars and the welfare page.

local pen = import 'animations/pen.libsonnet';
local banner = import 'art/hub/banner.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local inked = svg.stroke(colors.ink, 2.4);

// A wrapped box that stands on (x, y).
local present(x, y, scale, tone, ribbon='#ffe066', rotate=0) = svg.place(x, y, [
  svg.line('M0-52C-30-84-40-50 0-52C30-84 40-50 0-52', colors.ink, 10),
  svg.line('M0-52C-30-84-40-50 0-52C30-84 40-50 0-52', ribbon, 5.5),
  svg.rect(-29, -40, 58, 40, shapes.tones[tone][1], 4, inked),
  svg.rect(-34, -53, 68, 17, shapes.tones[tone][0], 4, inked),
  svg.rect(-6, -53, 12, 53, ribbon, 1, inked),
], scale, rotate);

// A leaf of a tear-off calendar, 112 points square.
local leaf(head, paper) = [
  svg.rect(2, 2, 108, 108, paper, 14, inked),
  svg.path('M2 36V16Q2 2 16 2H96Q110 2 110 16V36Z', head, inked),
];

local tickedLeaf = [
  leaf(shapes.tones.red[1], '#fff6df'),
  [svg.rect(x, -6, 10, 24, '#e9eef2', 5, inked) for x in [26, 76]],
  svg.line('M32 72L50 90L82 54', shapes.tones.green[1], 13),
];

local sparkles = [pen.sparkle(at[0], at[1], at[2]) for at in [[186, 40, 11], [372, 34, 9], [128, 66, 7], [436, 60, 8]]];

local withPresents(centrepiece) = [
  pen.glow(276, 70, 96, '#fffbd6'),
  present(180, 130, 0.95, 'blue', rotate=-5),
  present(372, 130, 1, 'purple', rotate=4),
  centrepiece,
  svg.outlined(svg.emoji('💎', 122, 112, 40, rotate=-14)),
  svg.outlined(svg.emoji('🍖', 434, 110, 44)),
  sparkles,
];

local rowIcon(tone, subject) = svg.document(84, 84, [
  shapes.face(tone),
  svg.rect(2, 2, 80, 80, 'url(#face)', 16, svg.stroke(colors.trim, 3)),
  subject,
]);

local rowButton(tone, pressed) = svg.document(136, 60, shapes.slab(136, 60, tone, pressed=pressed));

shapes.inUiFolder({
  'activities/calendar_banner': banner(['#58b7f5', '#d9f6ff'], withPresents(svg.place(228, 22, tickedLeaf, 0.95, 4))),
  'activities/welfare_banner': banner(['#ff9fb4', '#fff0c4'], withPresents(present(276, 132, 1.6, 'red'))),
  'activities/preview_ribbon': svg.document(200, 50, [
    shapes.face('red'),
    svg.path('M2 14H40V46H2L12 30ZM198 14H160V46H198L188 30Z', shapes.tones.red[2], inked),
    svg.rect(24, 3, 152, 38, 'url(#face)', 6, inked),
    svg.text('当日奖励', 100, 22, 24),
  ]),
  'activities/day': svg.document(112, 112, [leaf(colors.tealDark, '#fff6df'), present(56, 82, 0.58, 'red')]),
  public_073_shadow: svg.document(112, 112, leaf('#6b5a48', '#b3a58e')),
  'activities/day_light': svg.document(128, 128, svg.rect(3, 3, 122, 122, '#ffe98a', 20, svg.stroke(colors.goldDark, 3))),

  ICON_Retained_Gift: rowIcon('purple', present(42, 70, 0.82, 'red')),
  ICON_Sign_Gift: rowIcon('blue', svg.place(14, 16, tickedLeaf, 0.5)),
  public_047_up: rowButton('teal', false),
  public_048_over: rowButton('teal', true),
  public_047_red_up: rowButton('red', false),
  public_048_red_over: rowButton('red', true),
})
