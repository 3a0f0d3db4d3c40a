// The fortune-teller's tent, its cards and its coins.
local pen = import 'animations/pen.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local cards = import 'cards.libsonnet';

local kGilt = '#ffd97a';

local night(colors) = [
  svg.radial('night', colors, cy=0.46, r=0.72),
  svg.rect(0, 0, 640, 1386, 'url(#night)'),
  [
    local x = (i * i * 37 + i * 151) % 640;
    local y = (i * 211) % 1386;
    if i % 4 == 0 then pen.sparkle(x, y, 5 + i % 7, '#fff3c0') else svg.circle(x, y, 1 + i % 3 * 0.6, '#fff', { opacity: 0.6 })
    for i in std.range(1, 110)
  ],
];

local wheel = svg.group([
  [svg.circle(0, 0, radius, 'none', svg.stroke(kGilt, 2)) for radius in [300, 288, 236]],
  svg.star(0, 0, 236, 136, 'none', 8, svg.stroke(kGilt, 2)),
  [svg.place(0, 0, pen.sparkle(0, -262, 14, kGilt), rotate=i * 22.5) for i in std.range(0, 15)],
], { opacity: 0.35 });

local charm(x, length, body) = [svg.line('M' + x + ' 40V' + length, kGilt, 2), svg.place(x, length, body)];
local hangingStar = svg.star(0, 8, 15, 7, '#ffe066', more=svg.stroke(pen.ink, 2));

local curtains = [
  svg.gradient('velvet', ['#8c1c4c', '#d8406a', '#8c1c4c', '#c8365e', '#70143c'], across=true),
  svg.gradient('swag', ['#8c1c4c', '#e04a72']),
  pen.mirrored(320, std.join('', [
    pen.shape('M-4 0H96Q88 130 22 214Q44 256 36 284Q18 280-4 300z', 'url(#velvet)'),
    pen.rod('M-2 222L26 210', kGilt, 7),
  ] + charm(132, 112, hangingStar))),
  [
    [pen.shape('M' + x + ' -4V40q80 64 160 0V-4z', 'url(#swag)'), svg.line('M' + x + ' 36q80 62 160 0', kGilt, 4)]
    for x in [0, 160, 320, 480]
  ],
];

local coin = [
  shapes.face('gold'),
  svg.circle(32, 32, 28, 'url(#face)', svg.stroke(svg.colors.ink, 3)),
  svg.circle(32, 32, 21, '#fff3c0', svg.stroke('#b8700f', 2.5)),
  svg.emoji('🍀', 32, 32, 36),
];

local heap(places) = svg.document(96, 96, [
  pen.glow(48, 50, 46, '#ffd75e', 0.5),
  [svg.place(at[0], at[1], coin, at[2]) for at in places],
]);

shapes.inUiFolder({
  BTN_LuakCard_01: svg.document(180, 260, cards.back(cards.tones.low, '🐾', 1)),
  BTN_LuakCard_02: svg.document(180, 260, cards.back(cards.tones.mid, '🌙', 2)),
  BTN_LuakCard_03: svg.document(180, 260, cards.back(cards.tones.high, '👑', 3)),
  ICON_LuckCoin: svg.document(64, 64, coin),

  MSG_LuckCard_Remind: svg.document(380, 92, [
    svg.path('M20 2H360Q378 2 378 20V54Q378 72 360 72H206L190 90L174 72H20Q2 72 2 54V20Q2 2 20 2Z', '#fbefcf', svg.stroke('#7a5526', 3)),
    svg.text('来吉币不够？在这里补充！', 194, 37, 26, '#5a3410', outline=null),
  ]),

  'lucky/tent': svg.document(640, 1386, [night(['#7a48c8', '#35206e', '#170f38']), svg.place(320, 606, wheel)]),
  'lucky/curtains': svg.document(640, 304, curtains),
  'lucky/sky': svg.document(640, 1386, night(['#5a34a8', '#22154e', '#0e0924'])),
  'lucky/glow': svg.document(220, 320, svg.blurred(svg.rect(20, 24, 180, 272, '#ffe9a3', 24, { opacity: 0.75 }), 9)),
  'lucky/alcove': svg.document(512, 320, [
    svg.radial('night', ['#8a56d8', '#2a1a5c'], r=0.7),
    svg.rect(1, 1, 510, 318, 'url(#night)', 18, svg.stroke(svg.colors.trim, 2)),
    svg.element('clipPath', { id: 'inside' }, svg.rect(2, 2, 508, 316, '#000', 17)),
    svg.group(svg.place(256, 160, cards.rays(280, '#ffe9a3')), { 'clip-path': 'url(#inside)', opacity: 0.7 }),
    [pen.sparkle(at[0], at[1], at[2]) for at in [[70, 90, 14], [120, 230, 9], [44, 260, 6], [420, 110, 9], [452, 236, 15], [384, 280, 6]]],
  ]),
  'lucky/few_coins': heap([[36, 16, 0.8], [8, 28, 0.9]]),
  'lucky/many_coins': heap([[28, 4, 0.62], [12, 26, 0.62], [46, 26, 0.62], [0, 52, 0.62], [56, 52, 0.62], [26, 48, 0.72]]),
})
