// The ranch on which the player's pets live, and the small signs of their cells.

local svg = import 'art/svg.libsonnet';
local shapes = import 'kit/shapes.libsonnet';
local colors = svg.colors;
local inked = svg.stroke('#5a3a1c', 2);

local cloud(x, y, scale, fill='#fff') = svg.place(x, y, [
  svg.rect(-52, -4, 104, 26, fill, 13),
  svg.circle(-20, -4, 19, fill),
  svg.circle(10, -10, 25, fill),
], scale);

local tree(x, y, scale) = svg.place(x, y, [
  svg.rect(-5, -34, 10, 34, '#8a5a30', 3),
  svg.circle(-17, -42, 19, '#3f9b48'),
  svg.circle(17, -42, 19, '#3f9b48'),
  svg.circle(0, -58, 24, '#55b356'),
  [svg.circle(fruit[0], fruit[1], 3.5, '#ff6f52') for fruit in [[-16, -42], [5, -64], [17, -44]]],
], scale);

local barn(x, y) = svg.place(x, y, [
  svg.path('M-44 0V-48L0 -76L44 -48V0Z', '#dd5a43', inked),
  svg.line('M-51 -45L0 -78L51 -45', '#7a4526', 9),
  svg.rect(-18, -38, 36, 38, '#a83a2b', 2, svg.stroke('#fff3dc', 3)),
  svg.line('M-18 -38L18 0M18 -38L-18 0', '#fff3dc', 3),
  svg.circle(0, -54, 7, '#ffe08a', svg.stroke('#fff3dc', 2.5)),
]);

// It stands on the line y.
local fence(y, width) = [
  [svg.rect(-4, y - rail, width + 8, 7, '#e2b578', 0, inked) for rail in [24, 8]],
  [
    svg.place(16 + 38 * post, y, svg.path('M-6 0V-29L0 -36L6 -29V0Z', '#f6d59c', inked))
    for post in std.range(0, width / 38)
  ],
];

local tuft(x, y) = svg.place(x, y, svg.line('M-7 0L-10 -9M0 0V-13M7 0L10 -9', '#4c9e40', 3));
local flower(x, y, color) = [svg.star(x, y, 7, 4.5, color, 5, svg.stroke(color, 3)), svg.circle(x, y, 3, '#ffb92e')];

// Grass and flowers, strewn evenly but without a pattern that the eye would catch.
local strewn(count, top, width, height) = [
  local x = (37 + i * 263) % width;
  local y = top + (i * 149 + i * i * 7) % height;
  if i % 3 == 0 then flower(x, y, ['#fff', '#ffd3e2'][i % 2]) else tuft(x, y)
  for i in std.range(0, count - 1)
];

local ranch = svg.document(640, 1386, [
  svg.gradient('sky', ['#62c0f5', '#d3f0ff']),
  svg.gradient('grass', ['#8fd665', '#55ab47']),
  svg.rect(0, 0, 640, 150, 'url(#sky)'),
  cloud(170, 50, 0.6),
  cloud(520, 46, 0.7),
  svg.path('M0 112Q110 70 250 108T640 92V160H0Z', '#6fc178'),
  svg.rect(0, 126, 640, 1260, 'url(#grass)'),
  barn(76, 130),
  tree(150, 130, 0.75),
  tree(606, 130, 1),
  fence(156, 640),
  strewn(110, 180, 640, 1200),
]);

local paddock = svg.document(552, 372, [
  svg.gradient('sky', ['#62c0f5', '#e0f5ff']),
  svg.gradient('grass', ['#9bdc6e', '#5cb24a']),
  svg.element('clipPath', { id: 'frame' }, svg.rect(1, 1, 550, 370, '#000', 18)),
  svg.group([
    svg.rect(0, 0, 552, 270, 'url(#sky)'),
    cloud(96, 104, 0.8),
    cloud(462, 92, 0.65),
    svg.path('M0 220Q100 170 230 220T552 196V280H0Z', '#78c783'),
    svg.rect(0, 252, 552, 120, 'url(#grass)'),
    tree(40, 260, 1.1),
    tree(514, 260, 0.95),
    fence(274, 552),
    strewn(20, 294, 552, 70),
    svg.ellipse(276, 340, 150, 24, '#e9d08f', svg.stroke('#d2b26a', 3)),
  ], { 'clip-path': 'url(#frame)' }),
  svg.rect(1, 1, 550, 370, 'none', 18, svg.stroke(colors.ink, 2)),
]);

local star(tone) = svg.document(32, 32, [
  shapes.face(tone),
  svg.star(16, 17, 15, 7.5, 'url(#face)', more=svg.stroke(colors.ink, 1.5)),
]);

local noSkill = svg.document(48, 48, [
  svg.rect(1, 1, 46, 46, colors.well, 10, svg.stroke('#7d6240', 2)),
  svg.line('M17 24H31', '#7d6240', 4),
]);

shapes.inUiFolder({
  'pets/ranch': ranch,
  'pets/paddock': paddock,
  'pets/cloud': svg.document(280, 104, [
    [cloud(x, 66, 1.3, '#cfe6fa') for x in [76, 140, 204]],
    [cloud(x, 58, 1.3) for x in [76, 140, 204]],
  ]),
  'pets/weak': shapes.badge(64, 30, 'purple', '虚弱', 20),
  pets_015: star('wood'),
  pets_016: star('gold'),
  ICON_NoSkill: noSkill,
  MSG_Pet_Remind: svg.document(340, 92, [
    svg.path('M20 2H320Q338 2 338 20V54Q338 72 320 72H186L170 90L154 72H20Q2 72 2 54V20Q2 2 20 2Z', '#fbefcf', svg.stroke('#7a5526', 3)),
    svg.text('扩充兽栏，收留更多伙伴！', 174, 37, 26, '#5a3410', outline=null),
  ]),
}) + { 'VAXO_ALL/icon/pet/ICON_NoSkill.png': noSkill }
