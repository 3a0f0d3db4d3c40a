// The world map: the sea with its routes, each island as a button, and the signs around them.
local s = import 'art/islands/scenery.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local chart = import 'chart.libsonnet';
local path = svg.path, line = svg.line, circle = svg.circle, ellipse = svg.ellipse, rect = svg.rect;
local faint = s.faint, plant = s.plant, place = svg.place, colors = svg.colors;

local compass = [
  circle(0, 0, 30, 'none', svg.stroke('#fff', 2)),
  place(0, 0, svg.star(0, 0, 26, 7, '#bfe9ff', 4), rotate=45),
  svg.star(0, 0, 40, 9, '#fff', 4),
  path('M0-40L6-6H-6Z', '#ff7a6e'),
];

local world = svg.document(chart.size[0], chart.size[1], [
  svg.gradient('sky', ['#5a9cf2', '#a4d8ff', '#ffeede']),
  rect(0, 0, 640, 280, 'url(#sky)'),
  s.glow(566, 70, 130, 130, '#fff6c4'),
  circle(566, 70, 28, '#fffdf0'),
  s.rainbow(320, 300, 250, 6, 0.35),
  plant(s.cloud(), [[80, 90, 0.7], [400, 62, -0.5], [40, 274, 0.8], [320, 274, 0.5], [612, 274, -0.6], [50, 180, -0.4]]),
  plant(s.bird('#fff'), [[220, 44, 0.9], [250, 60, 0.7], [600, 150, 0.7]]),
  svg.gradient('sea', ['#6fd8e8', '#2fa9de', '#1c74c0']),
  rect(0, 268, 640, 392, 'url(#sea)'),
  svg.group(s.scatter(2, 46, [0, 280, 640, 376], function(x, y, chance) place(x, y, s.wave('#fff'), 0.4 + chance / 3)), faint(0.4)),
  [
    [line(route, '#1b5a94', 8, faint(0.25) + dots), line(route, '#fff', 5, dots)]
    for route in chart.routes
    for dots in [{ 'stroke-dasharray': '4 12' }]
  ],
  plant(s.boat, [[322, 544, 0.6], [170, 624, -0.8]]),
  svg.emoji('🐋', 380, 614, 60),
  line('M342 634q10 6 20 0t20 0t20 0t20 0', '#fff', 3, faint(0.7)),
  place(572, 604, compass),
  plant(s.rock('#b4b6c4', '#868aa4'), [[40, 600, 0.6], [70, 610, 0.35]]),
]);

// An island's ground is level with the origin.
local coast = 'M-72 2Q-76-20-46-24Q-20-36 12-29Q50-34 68-14Q82 6 56 18Q30 30-4 25Q-54 30-72 2Z';
local isle(top, beach, cliff) = [
  place(0, 6, path(coast, '#c8fbf4', faint(0.55)), 1.15),
  place(0, 7, path(coast, cliff, svg.stroke('#fff', 3))),
  path(coast, beach),
  place(0, -3, path(coast, top), 0.84),
];
local afloat = [place(0, -4, s.skyRock, 0.9), plant(s.cloud(), [[-52, 36, 0.36], [52, 38, -0.36]])];

local drawings = {
  south: [
    isle('#7fd05a', '#fae6ac', '#d9b070'),
    plant(s.mountain('#5cb870', '#429c62'), [[-6, -14, 0.3]]),
    plant(s.palm(), [[-50, 2, 0.38], [52, -2, -0.34]]),
    plant(s.hut, [[8, 10, 0.46]]),
    plant(s.flower('#ff6f8e'), [[-26, 8, 0.6], [36, 10, 0.5]]),
  ],
  north: [
    isle('#ffffff', '#dff0fc', '#8fbfe6'),
    plant(s.mountain('#93b4e2', '#6f92cc', '#fff'), [[-24, -6, 0.32], [12, -2, 0.46]]),
    plant(s.pine(), [[-52, 6, 0.32], [-32, 14, 0.26], [52, 8, 0.32]]),
  ],
  jilu: [
    isle('#eeb56e', '#fbdc9c', '#b8683c'),
    plant(s.cloud('#9a8494', '#7f6a80'), [[14, -66, 0.2]]),
    plant(s.volcano, [[0, 2, 0.35]]),
    plant(s.tree('#3f8f4c', '#2b7044', '#6cb858'), [[-50, 8, 0.3]]),
    plant(s.cactus, [[50, 10, 0.38]]),
  ],
  cave: [
    isle('#6a68b4', '#9a9ad8', '#45408a'),
    plant(s.rock('#7a74c4', '#524c9c'), [[0, 4, 1.75]]),
    path('M-20 8V-12a19 21 0 0 1 38 0V8Z', '#1a1440'),
    s.glow(0, -4, 20, 20, '#6fe3f0'),
    plant(s.crystal('#b8fbff', '#3fbfe6'), [[-48, 10, 0.5], [18, -48, 0.3]]),
    plant(s.crystal('#ffd0fa', '#c56ae6'), [[48, 10, -0.55]]),
  ],
  bola: [
    isle('#f8e6bc', '#fff3d6', '#d8a880'),
    ellipse(14, 0, 40, 14, '#4ad2d8'),
    plant(s.wreck, [[18, 2, 0.36]]),
    plant(s.lighthouse, [[-42, 0, 0.62]]),
    plant(s.coral('#ff7d8e'), [[-58, 12, 0.34], [58, 10, 0.4]]),
  ],
  sky: [
    afloat,
    plant(s.temple, [[4, -4, 0.48]]),
    plant(s.tree('#ffb3d4', '#ee8cbc', '#ffdcec'), [[-54, -4, 0.32], [58, -4, 0.26]]),
  ],
  eden: [
    afloat,
    s.glow(0, -38, 60, 44, '#fffbd8'),
    plant(s.tree('#f2bc42', '#d99a34', '#ffe68c', '#ff5f5f'), [[0, 0, 0.56]]),
    plant(s.column(50), [[-48, -2, 0.5], [48, -2, 0.5]]),
    plant(s.flower('#fff'), [[-28, 2, 0.6], [28, 2, 0.6]]),
  ],
};

local island(entry) =
  local width = chart.islandSize[0], height = chart.islandSize[1];
  local plate = 24 + 22 * std.length(entry.name);
  svg.document(width, height, [
    svg.element('clipPath', { id: 'abovePlate' }, rect(0, 0, width, height - 8, '#000')),
    svg.group(place(width / 2, 88, drawings[entry.key]), { 'clip-path': 'url(#abovePlate)' }),
    rect((width - plate) / 2, height - 36, plate, 32, colors.woodDark, 16, svg.stroke(colors.trim, 2)),
    svg.text(entry.name, width / 2, height - 20, 22, outline=null),
  ]);

local padlock(shackle, metal, ground) = svg.document(48, 48, [
  circle(24, 24, 22, ground, svg.stroke('#fff', 2.5)),
  line(shackle, '#fff8e7', 3.5),
  rect(13, 21, 22, 17, metal, 4),
  line('M24 27V32', colors.ink, 3.5),
]);

local beam(height, body=null) = svg.document(640, height, [
  svg.gradient('wood', ['#7a5a3a', colors.woodDark]),
  rect(0, 0, 640, height, 'url(#wood)'),
  body,
  rect(0, height - 6, 640, 6, colors.ink),
  rect(0, height - 6, 640, 4, colors.trim),
]);

shapes.inUiFolder({ ['map/' + entry.key]: island(entry) for entry in chart.islands } + {
  'map/world': world,
  'map/selected': svg.document(200, 110, [
    ellipse(100, 50, 96, 46, '#fff3a0', faint(0.4)),
    ellipse(100, 50, 95, 45, 'none', svg.stroke('#e8921c', 8)),
    ellipse(100, 50, 95, 45, 'none', svg.stroke('#ffe98a', 4)),
  ]),
  'map/lock': padlock('M17 22V17a7 7 0 0 1 14 0V22', '#c9c2b4', '#5a5468'),
  'map/lock_open': padlock('M18 22V14a7 7 0 0 1 14-1', colors.gold, '#3fae55'),
  'map/fence': beam(72, [line('M' + 80 * plank + ' 0V72', colors.ink, 2, faint(0.3)) for plank in std.range(1, 7)]),
  'map/rail': beam(12),
  'map/here': shapes.badge(104, 40, 'green', '挂机中', 22),
  'map/no_pet': svg.document(120, 120, [
    rect(8, 8, 104, 104, 'none', 16, svg.stroke(colors.wood, 2) + { 'stroke-dasharray': '8 8' }),
    ellipse(60, 70, 16, 13, colors.woodDark),
    [circle(toe[0], toe[1], 7, colors.woodDark) for toe in [[39, 56], [52, 44], [68, 44], [81, 56]]],
  ]),
})
