// The market stall with its keeper, and the signs on its goods.
local pen = import 'animations/pen.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';

local kit = import 'art/kit/icons.jsonnet';
local inked = svg.stroke(pen.ink, 3);

// The stall is drawn for a screen of 960 points. A taller one shows its roof too, above y = 0.
local kRoofRoom = 426;

local cloud(x, y, scale) = svg.place(x, y, svg.path('M-70 20Q-92 -8-54-14Q-44-50-6-36Q26-58 44-20Q92-22 74 20z', '#fff', { opacity: 0.92 }), scale);

local palm = [
  pen.rod('M0 0Q-6-120 30-230', '#b07a44', 20),
  [
    svg.place(30, -232, pen.shape('M0 0Q50-56 124 6Q88-8 80 6Q60-10 48 6Q26-6 0 0z', if angle % 20 == 0 then '#58c04a' else '#3fa63f'), rotate=angle, flip=flip)
    for flip in [false, true]
    for angle in if flip then [-30, 0, 50] else [30, 0, -50]
  ],
  pen.oval(20, -220, 12, 12, '#7a4a22'),
  pen.oval(42, -218, 12, 12, '#8a5530'),
];

local bunting = [
  svg.line('M0 -290Q320 -170 640 -290', '#fff4dc', 3),
  [
    local t = (i + 0.5) / 12;
    svg.place(640 * t, -290 + 240 * t * (1 - t), pen.shape('M-19 0H19L0 40z', ['#f2552c', '#ffcb30', '#4cc5bd', '#ff94bf'][i % 4], 2), rotate=20 - 40 * t)
    for i in std.range(0, 11)
  ],
];

local outdoors = [
  svg.gradient('sky', ['#4fb2f2', '#c8efff']),
  svg.rect(0, -kRoofRoom, 640, kRoofRoom + 40, 'url(#sky)'),
  pen.glow(520, -350, 110, '#fff6bd'),
  svg.circle(520, -350, 40, '#fff3a8'),
  cloud(130, -350, 0.9),
  cloud(380, -300, 0.6),
  svg.place(24, 0, palm),
  svg.place(616, 10, palm, flip=true),
  bunting,
  svg.gradient('thatch', ['#f7d774', '#d09a38']),
  pen.shape('M-30 30L110 -120H530L670 30z', 'url(#thatch)', 3),
  [svg.line('M' + (128 + i * 32) + ' -104L' + (8 + i * 52) + ' 14', '#b07a2a', 3, { opacity: 0.6 }) for i in std.range(0, 12)],
  pen.rod('M96 -122H544', '#8a5530', 16),
  pen.oval(320, -96, 68, 68, '#8a5530', 3),
  pen.oval(320, -96, 56, 56, '#fff4dc'),
  svg.emoji('💰', 320, -98, 84),
  svg.outlined(svg.emoji('🦜', 476, -164, 76)),
];

// A stout merchant in a turban, who holds up a coin.
local keeper = [
  pen.rod('M44 50Q84 52 90 8', '#2fa39c', 24),
  pen.shape('M-72 110Q-76 34-26 26H26Q76 34 72 110z', '#2fa39c'),
  pen.shape('M-34 40H34L42 110H-42z', '#fff4dc'),
  pen.oval(92, -26, 19, 19, '#ffcb30'),
  svg.text('石', 92, -26, 20, '#8a4d08', outline=null),
  pen.oval(90, -2, 14, 13, pen.skin),
  pen.sparkle(114, -46, 10),
  pen.mirrored(0, pen.oval(-54, -6, 9, 11, pen.skin) + svg.circle(-56, 11, 7, 'none', svg.stroke('#ffcb30', 3.5))),
  pen.oval(0, -6, 54, 48, pen.skin),
  pen.mirrored(0, pen.blush(-35, 9, 10)),
  pen.eye(-21, -10, 10, '#a9713c'),
  pen.eye(21, -10, 10, '#a9713c'),
  pen.shape('M-13 19H13Q11 35 0 35Q-11 35-13 19z', '#d9534a', 2),
  pen.mirrored(0, pen.shape('M0 9Q-14 4-22 13Q-28 18-35 13Q-30 27-14 23Q-4 21 0 16z', '#7a4522', 2)),
  pen.oval(0, 4, 8, 7, '#ffb98e', 2),
  pen.shape('M-56-20Q-72-72-8-80Q70-80 56-20Q28-26 0-38Q-28-26-56-20z', '#f7a233'),
  pen.line('M0-38Q-26-50-50-52M0-38Q26-52 50-54M-30-70Q-8-62 2-46', '#c9701c', 3),
  pen.oval(0, -43, 10, 12, '#e8412f'),
  pen.spot(-3, -47, 3, 4, '#fff', 0.8),
];

local interior = [
  svg.gradient('wall', ['#7a4a26', '#d9a05c']),
  svg.rect(0, 20, 640, 270, 'url(#wall)'),
  [svg.line('M' + x + ' 20V290', '#6b3f1e', 2, { opacity: 0.35 }) for x in std.makeArray(10, function(i) 32 + 64 * i)],
  pen.glow(140, 200, 140, '#ffe9a3', 0.6),
  [svg.rect(x, 20, 22, 270, '#8a5530', 0, inked) for x in [-4, 622]],
  svg.place(134, 192, keeper),
];

local awning = [
  svg.rect(0, 60, 640, 50, '#000', 0, { opacity: 0.15 }),
  [
    pen.shape('M' + (64 * i) + ' 14V72a32 26 0 0 0 64 0V14z', if i % 2 == 0 then '#f2552c' else '#fff4dc')
    for i in std.range(0, 9)
  ],
  svg.rect(0, 14, 640, 26, '#000', 0, { opacity: 0.1 }),
  pen.rod('M0 14H640', '#8a5530', 12),
];

local counter = [
  svg.gradient('planks', ['#6b4426', '#4a2e1a']),
  svg.gradient('board', ['#e0aa66', '#b07a44']),
  svg.rect(0, 270, 640, 690, 'url(#planks)'),
  [svg.outlined(svg.emoji(ware[0], ware[1], 244, 56)) for ware in [['🍍', 330], ['🍖', 396], ['🏺', 462], ['🍯', 524], ['🍉', 586]]],
  svg.rect(-4, 264, 648, 56, 'url(#board)', 0, inked),
  pen.oval(82, 264, 17, 11, pen.skin),
  // Behind each of the goods stands the empty basket that shows once it is sold.
  [
    svg.place(116 + 204 * column, 434 + 228 * row, [
      svg.rect(-96, -106, 192, 212, '#2e1c10', 14),
      svg.group(svg.emoji('🧺', 0, 30, 104), { opacity: 0.45 }),
    ])
    for column in [0, 1, 2]
    for row in [0, 1]
  ],
  [svg.rect(-4, y, 648, 12, 'url(#board)', 0, svg.stroke(pen.ink, 2)) for y in [541, 769]],
];

local discount(tone, words) = svg.document(72, 72, [
  shapes.face(tone),
  svg.star(36, 36, 34, 27, 'url(#face)', 12, svg.stroke(svg.colors.ink, 2)),
  svg.place(36, 36, svg.text(words, 0, 0, 24), rotate=-14),
]);

shapes.inUiFolder({
  public_money: kit['VAXO_ALL/UI_RE/kit/icon_coin.png'],
  public_diamond: kit['VAXO_ALL/UI_RE/kit/icon_diamond.png'],
  Discount_30: discount('purple', '3折'),
  Discount_50: discount('red', '5折'),
  Discount_70: discount('green', '7折'),

  'market/stall': svg.document(640, 960 + kRoofRoom, svg.place(0, kRoofRoom, [outdoors, interior, awning, counter])),
  'market/bubble': svg.document(360, 100, svg.shadowed(
    svg.path('M40 3H338Q356 3 356 21V74Q356 92 338 92H40Q22 92 22 76L3 80L22 56V21Q22 3 40 3z', '#fffaf0', inked)
  )),
  'market/tray': svg.document(192, 212, [
    svg.gradient('paper', ['#fff8e2', '#f3d9a0']),
    svg.rect(1.5, 1.5, 189, 209, 'url(#paper)', 14, inked),
    svg.rect(7, 7, 178, 198, 'none', 10, svg.stroke('#d9a648', 1.5)),
    svg.star(96, 62, 54, 40, '#ffd98a', 14, { opacity: 0.7 }),
    pen.glow(96, 62, 46, '#ffffff'),
  ]),
})
