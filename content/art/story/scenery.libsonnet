// The landscapes of the opening story and of role creation. A picture is 640 x 1386 points, of which
// the shortest screen shows y = 213 to 1173. Props are drawn around their own origin, at their foot.

local pen = import 'animations/pen.libsonnet';
local svg = import 'art/svg.libsonnet';

local width = 640;
local height = 1386;

/// A number from 0 to 1 that looks random, and is the same at every bake.
local chance(n) = local x = std.abs(std.sin(n * 12.9898) * 43758.5453); x - std.floor(x);
local scatter(count, seed, top, bottom, draw) =
  [draw(width * (i + chance(seed + i)) / count, top + (bottom - top) * chance(seed + 7.3 * i + 0.5), i) for i in std.range(0, count - 1)];

local band(id, top, bottom, colors) = [svg.gradient(id, colors), svg.rect(-4, top, width + 8, bottom - top, 'url(#' + id + ')')];
local glow(x, y, radius, color, opacity=0.8) =
  local id = 'halo' + color[1:];
  [svg.radial(id, [[0, color, 1], [0.4, color, 0.45], [1, color, 0]]), svg.circle(x, y, radius, 'url(#' + id + ')', { opacity: opacity })];

/// The colours of leaves, wood and grass at each time of the story.
local day = { leaf: ['#2f9150', '#4db857', '#8fdd6a'], bark: ['#9a6535', '#734522'], grass: ['#a4de78', '#7ccb5c', '#4fae4c'], far: '#93cfd0' };
local night = { leaf: ['#17284d', '#213c66', '#33578a'], bark: ['#3a3560', '#28244a'], grass: ['#31497d', '#263c68', '#182848'], far: '#33397a' };
local storm = { leaf: ['#24143f', '#38205c', '#552f7f'], bark: ['#42285a', '#2c1942'], grass: ['#4a2f73', '#38235c', '#22143c'], far: '#5b2f7d' };

local puffs(list, color, dx=0, dy=0, shrink=1) = [svg.circle(p[0] + dx, p[1] + dy, p[2] * shrink, color) for p in list];

local palm(leaf='#3fae55', trunk='#a9713c') = [
  svg.path('M-9 0Q-8-80 20-146L31-142Q10-76 11 0z', trunk),
  svg.line('M-6-30L9-28M-2-62L12-58M5-94L17-89', '#000', 2.5, { opacity: 0.18 }),
  [
    svg.place(26, -146, [svg.path('M0 0Q42-40 96 8Q70-2 62 6Q48-6 38 3Q20-6 0 0z', leaf), svg.line('M6-3Q46-26 86 0', '#fff', 2, { opacity: 0.22 })], 1, turn, flip)
    for flip in [false, true]
    for turn in (if flip then [-22, 16, 56] else [24, -14, -54])
  ],
  puffs([[18, -138, 8], [33, -136, 8]], '#6b4423'),
];

local hut(wall='#f6dfae', roof='#e0a24a', door='#7a4522') = [
  svg.path('M-48 0V-56H48V0Q0 10-48 0z', wall),
  svg.path('M-15 4V-24A15 15 0 0 1 15-24V4z', door),
  svg.circle(32, -26, 7, door),
  svg.path('M0-126Q26-78 68-50Q0-30-68-50Q-26-78 0-126z', roof),
  svg.line('M-36-74Q0-62 36-74M-18-96Q0-90 18-96', '#000', 3, { opacity: 0.15 }),
];

local heartOutline = 'M0 62L-56 2L-58-28L-36-50L-14-48L0-32L14-48L36-50L58-28L56 2z';

local tree(tones) =
  local crown = [[-190, -330, 92], [190, -330, 92], [-120, -420, 108], [120, -420, 108], [0, -470, 118], [-70, -330, 90], [70, -330, 90]];
  [
    svg.ellipse(0, 4, 190, 24, '#000', { opacity: 0.14 }),
    svg.path('M-128 6Q-56-22-56-110Q-56-200-150-290L-100-320L0-240L100-320L150-290Q56-200 56-110Q56-22 128 6Q70 14 40 0Q0 22-40 0Q-70 14-128 6z', tones.bark[0]),
    svg.path('M150-290Q56-200 56-110Q56-22 128 6Q70 14 40 0Q22-90 34-170Q50-230 100-320z', tones.bark[1]),
    svg.line('M-30-30Q-22-70-30-110M0-20V-70', tones.bark[1], 5),
    puffs(crown, tones.leaf[0]),
    puffs(crown, tones.leaf[1], -6, -16, 0.88),
    puffs([[-206, -362, 40], [-146, -462, 50], [-28, -520, 54], [104, -462, 44], [176, -364, 34], [-70, -372, 30]], tones.leaf[2]),
  ];

local flower(x, y, color, size=1) =
  svg.place(x, y, [[svg.place(0, 0, svg.circle(0, -6, 4.6, color), 1, 72 * petal) for petal in std.range(0, 4)], svg.circle(0, 0, 3.4, '#ffc531')], size);

local islandTops = {
  tree: svg.place(0, -12, tree(day), 0.27),
  palms: [svg.place(-44, -8, palm(), 0.55, flip=true), svg.place(22, -6, hut(), 0.52)],
  forest: [svg.place(p[0], p[1], [svg.path('M0-88L22-48H12L32-10H-32L-12-48H-22z', p[2]), svg.rect(-4, -10, 8, 12, '#734522')]) for p in [[-22, -22, '#2c8a55'], [26, -26, '#247a4c'], [-54, -6, '#3aa55d'], [4, -2, '#45b565'], [56, -6, '#3aa55d']]],
  dunes: [svg.path('M-70-6L-12-92L52-6z', '#f6c865'), svg.path('M-12-92L52-6H6z', '#d99a3d'), svg.line('M66-6V-46M66-22H78V-36', '#3f9e55', 9)],
  volcano: [puffs([[4, -128, 16], [20, -148, 21], [46, -160, 16]], '#f6ece6'), svg.path('M-84-4Q-36-44-20-106H20Q36-44 84-4z', '#96605a'), svg.path('M-20-106H20L28-78L14-86L6-62L-6-86L-26-76z', '#ff7442')],
  snow: [svg.path('M-90-4L-30-128L4-70L34-100L90-4z', '#8fb4dd'), svg.path('M-30-128L-2-78L-22-86L-34-68L-44-84L-56-76zM34-100L54-66L36-72L22-62L14-80z', '#fff')],
  spire: [svg.path('M-80-4L-46-66L-30-48L0-150L28-56L46-80L80-4z', '#675a9e'), svg.path('M0-150L28-56L46-80L80-4H8z', '#514585')],
};
local islandGround = { dunes: '#f3d183', volcano: '#b98a6a', snow: '#f2f9ff', spire: '#7d72b0' };

{
  size:: [width, height],
  chance:: chance,
  glow:: glow,
  day:: day,
  night:: night,
  storm:: storm,
  palm:: palm,
  hut:: hut,
  tree:: tree,

  sky(colors, horizon):: [svg.rect(-4, -4, width + 8, height + 8, colors[0]), band('sky', 120, horizon + 2, colors)],
  stars(bottom):: [
    scatter(70, 3, 0, bottom, function(x, y, i) svg.circle(x, y, 1 + 1.4 * chance(i + 40), '#fff', { opacity: 0.35 + 0.6 * chance(i + 90) })),
    scatter(7, 11, 40, bottom - 80, function(x, y, i) pen.sparkle(x, y, 6 + i % 3 * 2, '#fff3c4')),
  ],
  moon(x, y, radius):: [
    glow(x, y, 2.2 * radius, '#cfd4ff', 0.6),
    svg.circle(x, y, radius, '#fff8dc'),
    svg.place(x, y, puffs([[-38, -30, 18], [34, 22, 24], [-14, 52, 11], [40, -44, 9]], '#f0e4bf'), radius / 100),
  ],

  /// Fills [-125, -70, 250, 100].
  cloud(color='#fff', shade='#dcefff'):: [
    svg.rect(-120, -16, 240, 42, shade, 21),
    svg.rect(-116, -18, 228, 34, color, 17),
    puffs([[-58, -18, 32], [-4, -28, 40], [52, -14, 28]], color),
  ],
  /// Fills a square of 600 points.
  rays(color):: [
    '<radialGradient id="ray" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="300"><stop stop-color="' + color + '" stop-opacity=".85"/><stop offset="1" stop-color="' + color + '" stop-opacity="0"/></radialGradient>',
    [svg.place(0, 0, svg.path('M0 0L-34-298H34z', 'url(#ray)'), 1, 30 * i) for i in std.range(0, 11)],
  ],

  sea(horizon, colors):: [
    band('sea', horizon, height + 4, colors),
    scatter(44, 21, horizon + 14, height, function(x, y, i) svg.place(
      x, y, svg.line('M-24 0Q-12 7 0 0Q12 7 24 0', '#fff', 3, { opacity: 0.28 }), 0.35 + (y - horizon) / 620
    )),
  ],
  /// The light of the sun or the moon on the water.
  glitter(x, horizon, color):: [
    local length = 70 + 11 * i + 70 * chance(i + 5);
    svg.rect(x - length / 2 + 36 * (chance(i + 31) - 0.5), horizon + 6 + i * (11 + i), length, 4 + i / 2, color, 5, { opacity: 0.75 - 0.055 * i })
    for i in std.range(0, 11)
  ],

  /// Fills [-125, -185, 250, 220].
  island(kind):: [
    svg.ellipse(0, 9, 122, 24, '#fff', { opacity: 0.4 }),
    svg.ellipse(0, 4, 108, 20, '#f7e2a8'),
    svg.path('M-94 0Q-70-30 0-30Q70-30 94 0Q0 22-94 0z', std.get(islandGround, kind, '#6cc551')),
    islandTops[kind],
  ],

  /// Mountains and three rolling slopes, from about `top` downwards.
  meadow(top, tones):: svg.place(0, top, [
    svg.path('M-4 60V-50Q50-130 96-96Q150-50 210-70Q300-20 400-60Q470-60 520-120Q570-150 644-50V60z', tones.far),
    svg.path('M-4-6Q120-50 300 0T644-24V1000H-4z', tones.grass[0]),
    svg.gradient('grass', [tones.grass[1], tones.grass[2]]),
    svg.path('M-4 84Q320-10 644 84V800H-4z', 'url(#grass)'),
    svg.path('M-4 300Q140 250 320 300T644 280V1000H-4z', tones.grass[2], { opacity: 0.55 }),
    scatter(26, 51, 110, 600, function(x, y, i) svg.place(x, y, svg.line('M-8 0L-12-11M0 0V-16M8 0L12-11', tones.grass[0], 3, { opacity: 0.6 }))),
  ]),
  flowers(top):: scatter(24, 77, top, height, function(x, y, i) flower(x, y, ['#fff', '#ffb3d1', '#fff2a8'][i % 3], 0.7 + (y - top) / 600)),
  blossoms:: [flower(p[0], p[1], '#ffd9e8', 1.4) for p in [[-230, -310], [-160, -390], [-90, -480], [-110, -300], [10, -430], [50, -520], [150, -420], [120, -310], [225, -330]]],
  beach(top):: svg.place(0, top, [
    svg.path('M-4-10Q160-44 330-14T644-26V60H-4z', '#fff', { opacity: 0.75 }),
    svg.gradient('sand', ['#ffefbf', '#f0c67c']),
    svg.path('M-4 6Q160-26 330 2T644-8V700H-4z', 'url(#sand)'),
    scatter(30, 61, 40, 600, function(x, y, i) svg.ellipse(x, y, 5, 2.4, '#d9a95e', { opacity: 0.6 })),
    svg.place(560, 236, svg.star(0, 0, 19, 9, '#ff8a6b'), 1, 18),
  ]),

  /// The heart of nature, which fills [-64, -56, 128, 124], and a shard of it, [-44, -44, 88, 88].
  heart:: [
    svg.path(heartOutline, '#ff6f9f'),
    svg.path('M0 62L-24-8H24z', '#ff9fc0'),
    svg.path('M-24-8L-36-50L-14-48L0-32L14-48L36-50L24-8z', '#ffc9dc'),
    svg.path('M0 62L24-8L58-28L56 2z', '#e2477f'),
    svg.path(heartOutline, 'none', svg.stroke('#fff', 4)),
    pen.sparkle(-30, -26, 15),
  ],
  shard:: [glow(0, 0, 44, '#ffd9e8', 1), svg.path('M0-24L14-4L3 24L-13 2z', '#ff8fb5', svg.stroke('#fff', 3)), svg.path('M0-24L2 0L-13 2z', '#ffe0ec')],

  /// Both fill [-210, -400, 420, 470]; the crew stands between them.
  sail:: [
    pen.rod('M-20 0V-372', '#a9713c', 9),
    pen.shape('M-14-380L46-364L-14-346z', '#e8412f'),
    pen.shape('M-12-336Q150-290 156-128Q70-150-12-130Q20-230-12-336z', '#fffaf0', 3),
    pen.patch('M3-176Q76-192 150-172L154-150Q74-170-3-154z', '#4cc5bd'),
    pen.shape('M-30-320Q-70-220-150-140Q-84-150-30-134z', '#ffe9b8', 3),
    svg.place(66, -236, svg.path(heartOutline, '#ff7fa8'), 0.42),
  ],
  hull:: [
    pen.shape('M-200-44Q-170-16-120-16H120Q172-18 196-64Q206-66 204-52Q190 56 110 62H-120Q-184 50-200-44z', '#b9783f', 3.5),
    pen.line('M-184 0Q-150 12-120 12H120Q164 10 190-14', '#ffcb45', 7) + pen.line('M-160 36H156', '#8a5530', 3),
  ],
}
