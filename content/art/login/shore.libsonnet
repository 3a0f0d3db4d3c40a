// The shore behind the login screens. It is drawn for a screen of 640 x 960 and reaches 213 points
// above and below that. What moves on it is in animations/login.jsonnet.
local pen = import 'animations/pen.libsonnet';
local svg = import 'art/svg.libsonnet';

local kOverhang = 213;
local kHorizon = 470;
local kLeafInk = '#17552e';

local cloud(x, y, scale) = svg.place(x, y, scale=scale, body=[
  svg.path('M-70 22Q-92 22-90 4Q-86-12-66-10Q-62-36-34-32Q-20-56 10-48Q34-42 38-22Q62-30 70-8Q92-8 92 8Q90 22 72 22z', '#fff'),
  svg.path('M-88 12Q-60 20-44 8Q-20 22 6 8Q30 20 52 8Q72 18 91 11Q88 22 72 22H-70Q-85 22-88 12z', '#d5ecfb'),
]);

// A palm leaf that grows to the right from the origin and droops.
local frond(angle, scale, fill, flip=false) = svg.place(0, 0, scale=scale, rotate=if flip then -angle else angle, flip=flip, body=[
  svg.path('M0 0Q44-46 96-22Q126-6 136 30L116 12L112 28L96 4L88 22L74-2L64 16L52-4L40 12L32-2z', fill, svg.stroke(kLeafInk, 3)),
  svg.line('M8-3Q64-38 120 4', '#c8f58e', 2.5, { opacity: 0.7 }),
]);

// A trunk whose top is at the origin, under the leaves that don't sway.
local palm(x, y, scale, flip=false) = svg.place(x, y, scale=scale, flip=flip, body=[
  svg.ellipse(-30, 292, 56, 12, '#c79a55', { opacity: 0.5 }),
  pen.shape('M-10 0Q-52 130-62 290Q-44 298-26 290Q-24 130 10 4z', '#b47c42', 3),
  pen.patch('M-8 4Q-50 130-60 288L-49 291Q-42 130-2 4z', '#8a5530'),
  pen.line('M-21 44Q-12 52-2 48M-33 88Q-22 96-11 92M-43 134Q-30 142-18 137M-51 182Q-36 190-22 184M-57 234Q-40 242-25 235', '#7a4522', 3),
  frond(-58, 0.8, '#2f9247'),
  frond(30, 0.85, '#2f9247'),
  frond(-52, 0.8, '#2f9247', true),
  frond(34, 0.85, '#2f9247', true),
  pen.oval(-10, 16, 11, 12, '#7a4522'),
  pen.oval(10, 18, 11, 12, '#8a5530'),
]);

local tree(x, y, r) = [svg.circle(x, y, r, '#3c9f58'), svg.circle(x - r / 4, y - r / 4, r * 0.68, '#62c266')];
local hut(x, y, scale) = svg.place(x, y, scale=scale, body=[
  svg.rect(-12, -14, 24, 15, '#f6dfae'),
  svg.path('M-19-12L0-32L19-12Q0-7-19-12z', '#d9853b'),
  svg.rect(-4, -8, 8, 9, '#7a4522', 2),
]);

local island = [
  svg.gradient('rock', ['#a98fc4', '#6f9cc0']),
  svg.gradient('hill', ['#9be072', '#45ab5c']),
  svg.path('M-10 472Q30 420 64 438Q96 410 150 472zM500 472Q548 414 584 440Q612 424 650 462V472z', '#8ccbe0'),
  svg.path('M200 460Q286 410 310 338Q336 328 362 338Q388 410 470 460z', 'url(#rock)'),
  svg.path('M346 336L362 338Q388 410 470 460H380Q362 400 346 336z', '#4f5f9c', { opacity: 0.3 }),
  svg.path('M310 338Q336 328 362 338L369 358L356 352L350 372L338 354L324 368L318 352L303 358z', '#ff9a52'),
  svg.ellipse(336, 337, 22, 4, '#ffe07a'),
  svg.ellipse(330, 480, 222, 13, '#bff6f2'),
  svg.ellipse(330, 476, 204, 11, '#ffe9b0'),
  svg.path('M146 472Q170 420 216 418Q250 396 292 422Q340 410 376 428Q430 400 470 436Q500 446 514 472Q330 484 146 472z', 'url(#hill)'),
  svg.path('M398 422H416Q420 450 424 484H392Q397 450 398 422z', '#c9f6ff'),
  svg.line('M403 430V462M411 440L413 474', '#fff', 3),
  svg.ellipse(408, 484, 24, 5, '#fff'),
  [tree(t[0], t[1], t[2]) for t in [[186, 446, 15], [206, 432, 17], [232, 420, 13], [386, 428, 13], [432, 424, 15], [456, 438, 17], [482, 454, 13], [170, 462, 10]]],
  hut(268, 462, 0.9),
  hut(304, 452, 0.7),
  hut(340, 466, 1),
];

local sky = [
  svg.gradient('sky', [[0, '#2277d8'], [0.4, '#49b0f4'], [0.78, '#b5ebff'], [1, '#fff4cf']]),
  svg.rect(0, -kOverhang, 640, kOverhang + kHorizon + 2, 'url(#sky)'),
  [
    svg.place(336, 420, svg.path('M0 0L-52-900H52z', '#fff', { opacity: 0.09 }), rotate=angle)
    for angle in std.map(function(i) 15 * i, std.range(-6, 6))
  ],
  pen.glow(336, 400, 230, '#fff7cc', 0.7),
  [cloud(c[0], c[1], c[2]) for c in [[60, 452, 1.2], [190, 456, 0.8], [590, 448, 1.3], [470, 458, 0.7], [500, -120, 1.1], [110, -60, 0.8]]],
];

local shoreline = 'M-10 566Q70 540 170 560T350 556T520 562T650 550';
local sea = [
  svg.gradient('sea', ['#1f9ad6', '#3fcbe0', '#9af2e2']),
  svg.rect(0, kHorizon, 640, 110, 'url(#sea)'),
];

local flower(x, y, scale, fill) = svg.place(x, y, scale=scale, body=[
  [pen.turned(72 * petal, 0, 0, pen.oval(0, -11, 8, 11, fill, 1.8)) for petal in std.range(0, 4)],
  pen.oval(0, 0, 6, 6, '#ffd84a', 1.8),
]);
local leaf(x, y, angle, scale, fill) = svg.place(x, y, scale=scale, rotate=angle, body=[
  svg.path('M0 0Q-52-70 0-170Q52-70 0 0z', fill, svg.stroke(kLeafInk, 3)),
  svg.line('M0-6V-146M0-44L-16-66M0-44L16-66M0-82L-13-102M0-82L13-102', '#b6ee8a', 2.5, { opacity: 0.6 }),
]);
local bush(x, y, scale) = [
  leaf(x, y, l[0], scale * l[1], l[2])
  for l in [[-62, 0.85, '#2f9247'], [62, 0.85, '#2f9247'], [0, 1.05, '#3aa64c'], [-32, 0.95, '#55bf52'], [32, 0.95, '#55bf52']]
];
local shell(x, y, angle) = svg.place(x, y, rotate=angle, body=[
  pen.shape('M-5 10L-17-4Q-12-18 0-17Q12-18 17-4L5 10z', '#ffd3dc', 2),
  pen.line('M0 7V-12M-3 7L-9-9M3 7L9-9', '#e58ca4', 1.6),
]);
local starfish(x, y, angle) = svg.place(x, y, svg.star(0, 0, 19, 9, '#ff8a5c', more=svg.stroke(pen.ink, 2)), rotate=angle);

local beach = [
  svg.gradient('sand', ['#fff0bf', '#f7d68e', '#eebf70']),
  svg.gradient('grass', ['#92dc5e', '#3fa34d']),
  svg.line(shoreline, '#fff', 16),
  svg.path(shoreline + 'V1180H-10z', 'url(#sand)'),
  svg.place(0, 5, svg.line(shoreline, '#ecd09a', 10)),
  [svg.ellipse(i * 173 % 640, 600 + i * 97 % 330, 3 + i % 3, 2, '#dcae62', { opacity: 0.6 }) for i in std.range(1, 46)],
  [svg.ellipse(326 + 26 * std.sin(i / 1.6) + 22 * (i % 2), 676 + 30 * i, 6, 10, '#dcae62', { opacity: 0.7 }) for i in std.range(0, 9)],
  starfish(132, 716, 12),
  starfish(470, 886, -20),
  shell(520, 708, 20),
  shell(196, 884, -16),
  svg.path('M-10 880Q90 890 150 950Q230 990 320 986Q420 990 490 946Q560 886 650 876V1180H-10z', 'url(#grass)', svg.stroke('#5fb548', 5)),
  [
    svg.place(60 + i * 131 % 520, 1016 + i * 53 % 140, svg.line('M-8 0L-12-12M0 0V-16M8 0L12-12', '#2f8f42', 3))
    for i in std.range(1, 12)
  ],
  [flower(f[0], f[1], 0.6, f[2]) for f in [[250, 1040, '#fff'], [390, 1070, '#ffc1d8'], [310, 1126, '#fff']]],
  bush(10, 985, 1),
  bush(632, 990, 1.05),
  flower(62, 930, 1.3, '#ff6f7d'),
  flower(582, 936, 1.2, '#ffb3d1'),
  bush(70, 1200, 1.15),
  bush(566, 1204, 1.2),
  flower(128, 1130, 1.4, '#ffb3d1'),
  flower(508, 1138, 1.5, '#ff6f7d'),
];

{
  cloud:: cloud,
  frond:: frond,

  /// Where the palms' crowns are.
  palms:: [{ x: 66, y: 346, scale: 0.95, flip: false }, { x: 590, y: 372, scale: 0.86, flip: true }],

  /// The view of the island, as a framed strip.
  banner:: svg.document(552, 160, [
    svg.element('clipPath', { id: 'frame' }, svg.rect(2, 2, 548, 156, '#fff', 14)),
    svg.group(svg.place(0, -276, [sky, sea, island, [palm(p.x, p.y + 14, 0.8, p.flip) for p in $.palms]], 552 / 640), { 'clip-path': 'url(#frame)' }),
    svg.rect(2, 2, 548, 156, 'none', 14, svg.stroke(svg.colors.trim, 3)),
  ]),

  backdrop:: svg.document(640, 960 + 2 * kOverhang, svg.place(0, kOverhang, [
    sky,
    sea,
    island,
    beach,
    [palm(p.x, p.y, p.scale, p.flip) for p in $.palms],
  ])),
}
