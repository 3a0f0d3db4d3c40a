// The islands' battle backdrops. A short screen sees them from y = 470 down, so each keeps its
// landmarks just above the horizon; the ground below y = 600 stays calm behind the fighters.
local s = import 'islands/scenery.libsonnet';
local svg = import 'svg.libsonnet';
local path = svg.path, line = svg.line, circle = svg.circle, ellipse = svg.ellipse, rect = svg.rect;
local faint = s.faint, plant = s.plant, scatter = s.scatter, place = svg.place;

local kWidth = 640, kHeight = 1000;
local kField = [10, 630, 620, 360];

local sky(colors) = [
  rect(0, 0, kWidth, kHeight, colors[std.length(colors) - 1]),
  svg.gradient('sky', colors),
  rect(0, 0, kWidth, 580, 'url(#sky)'),
];
// Everything below `edge`, a path from the left border to the right one.
local land(edge, fill, more={}) = path(edge + 'V1000H0Z', fill, more);
local shadedLand(id, edge, colors) = [svg.gradient(id, colors), land(edge, 'url(#' + id + ')')];
local sun(x, y, color) = [s.glow(x, y, 190, 190, color), circle(x, y, 38, '#fffdf0')];
// Small things on the ground, which grow as they come nearer.
local strewn(seed, count, thing, opacity=1, box=kField) = svg.group(
  scatter(seed, count, box, function(x, y, chance) place(x, y, thing, 0.4 + (y - 600) / 800 + chance / 4)),
  faint(opacity),
);
local patches(seed, color, opacity) = strewn(seed, 12, ellipse(0, 0, 62, 11, color), opacity);
local specks(seed, count, box, color) =
  scatter(seed, count, box, function(x, y, chance) circle(x, y, 1 + chance * 2, color, faint(0.4 + chance / 2)));
local fireflies(seed, count, box, color) = scatter(seed, count, box, function(x, y, chance) [
  s.glow(x, y, 8 + 8 * chance, 8 + 8 * chance, color),
  circle(x, y, 1.8, '#fff'),
]);
local waves(seed, count, box) = svg.group(
  scatter(seed, count, box, function(x, y, chance) place(x, y, s.wave('#fff'), 0.4 + chance / 2)),
  faint(0.6),
);
local nearShade(color) = [
  svg.gradient('near', [[0, color, 0], [1, color, 0.3]]),
  rect(0, 860, kWidth, 140, 'url(#near)'),
];

local south = [
  sky(['#3b9fec', '#7fd0f8', '#e2f8ff']),
  sun(500, 210, '#fff6c4'),
  plant(s.cloud(), [[110, 150, 1.2], [560, 330, -0.9], [250, 360, 0.7], [380, 80, -0.6], [200, 520, 0.75], [330, 516, -0.5]]),
  plant(s.bird('#fff'), [[300, 230, 1.2], [340, 252, 0.9], [270, 262, 0.7], [268, 486, 0.7]]),
  plant(s.mountain('#8fd0b8', '#74bcae'), [[590, 534, 0.95], [470, 534, 0.55]]),
  shadedLand('sea', 'M0 528H640', [[0, '#2aa5dc'], [0.12, '#62e0dc']]),
  waves(3, 16, [0, 534, 640, 36]),
  plant(s.boat, [[250, 548, 0.7]]),
  land('M0 566Q120 592 280 580T520 556T640 552', '#fff', faint(0.85)),
  land('M0 572Q120 598 280 586T520 562T640 558', '#fae6ac'),
  shadedLand('grass', 'M0 600Q60 592 130 608T300 610T480 590T640 584', ['#a5dd68', '#74c452', '#55ad4c']),
  s.glow(320, 790, 380, 190, '#f4f0a0', 0.6),
  patches(2, '#4fa548', 0.16),
  plant(s.hut, [[520, 586, 0.8]]),
  plant(s.palm(), [[92, 596, 0.7], [586, 590, -0.72], [22, 626, 1.2], [632, 622, -1.25]]),
  plant(s.bush('#45a84e', '#7fd266'), [[20, 640, 0.9], [618, 636, -0.85], [456, 596, 0.45]]),
  plant(s.starfish('#ff9066'), [[200, 598, 0.5]]),
  plant(s.shell, [[372, 590, 0.6]]),
  strewn(5, 30, s.tuft('#459c46'), 0.5),
  strewn(8, 12, s.flower('#fff'), 0.75),
  nearShade('#14602f'),
  plant(s.rock('#cfd2c4', '#9fa79e'), [[560, 992, 0.9]]),
  plant(s.fern('#2f9148'), [[6, 1008, 1.15], [634, 1010, 1.05]]),
  plant(s.flower('#ff6f8e'), [[52, 976, 1.7], [22, 950, 1.3], [606, 966, 1.6]]),
];

local north = [
  sky(['#16235e', '#2f56a0', '#76a9dc', '#ffdfe0']),
  specks(4, 60, [0, 0, 640, 400], '#fff'),
  s.glow(120, 110, 100, 100, '#dfeaff', 0.5),
  path('M128 80a32 32 0 1 0 22 46a27 27 0 0 1-22-46Z', '#fffbe2'),
  svg.gradient('aurora', [[0, '#b48cff', 0], [0.55, '#6fe6e0', 0.2], [1, '#7dffb8', 0.42]]),
  [
    place(0, lift, path('M0 250Q130 150 300 200T640 70V250Q480 400 310 340T0 390Z', 'url(#aurora)'))
    for lift in [-46, -20, 0, 130]
  ],
  plant(s.mountain('#a9bfe8', '#8fa6da', '#f4f0ff'), [[70, 562, 1.35], [570, 562, 1.5], [330, 562, 0.62]]),
  plant(s.mountain('#86a9d8', '#6a8cc6', '#fff'), [[200, 566, 0.6], [450, 566, 0.66]]),
  land('M0 560H640', '#7fd0e8'),
  [place(at[0], at[1], path('M-30 0L-18-6H20L32 0L16 5H-20Z', '#f4fbff'), at[2]) for at in [[230, 574, 1], [330, 582, 0.7], [400, 570, 0.8]]],
  land('M0 566Q100 560 190 592T420 596T640 560', '#f6fbff'),
  shadedLand('snow', 'M0 618Q160 590 330 612T640 604', ['#dcecfa', '#bdd8f2', '#9fc0e8']),
  s.glow(320, 780, 360, 170, '#ffffff', 0.5),
  patches(6, '#82aade', 0.2),
  strewn(9, 12, line('M-30 0q30-12 60 0', '#fff', 4), 0.6),
  place(498, 600, [
    path('M-44 0a44 42 0 0 1 88 0Z', '#fff', svg.stroke('#a9c8e8', 2)),
    line('M-41-14H41M-32-28H32M-12-28V-40M14-28V-39M0-14V-28M24-14V-28M14 0V-14M32 0V-14', '#a9c8e8', 1.5),
    s.glow(-16, -6, 34, 24, '#ffd477'),
    path('M-28 0V-10a12 12 0 0 1 24 0V0Z', '#ffc75e', svg.stroke('#dcebf8', 4)),
  ], 0.85),
  plant(s.pine('#5c9ca4'), [[128, 584, 0.5], [164, 594, 0.38], [560, 582, 0.55]]),
  plant(s.pine(), [[78, 612, 0.85], [14, 642, 1.35], [618, 634, 1.25]]),
  [ellipse(250 + i * 22, 980 - i * 9 + i % 2 * 12, 6, 3.5, '#82aade', faint(0.4)) for i in std.range(0, 6)],
  nearShade('#3c5fae'),
  plant(s.crystal('#e2f8ff', '#8fd0f2'), [[22, 1000, 1.05], [622, 1004, -0.9]]),
  path('M0 976Q60 966 130 1000H0ZM640 980Q570 972 520 1000H640Z', '#f6fbff'),
  specks(11, 70, [0, 330, 640, 660], '#fff'),
];

local jilu = [
  sky(['#6c4a9c', '#e2707a', '#ffab62', '#ffe6a0']),
  sun(170, 492, '#fff0b0'),
  plant(s.cloud('#ffc7a4', '#e8908c'), [[100, 190, 1.2], [250, 340, -0.7], [580, 120, -0.9]]),
  svg.group(plant(s.cloud('#8a6578', '#6f5070'), [[500, 270, 1], [462, 340, -0.72], [432, 396, 0.5]]), faint(0.7)),
  plant(s.bird('#6a3c58'), [[120, 380, 1.1], [160, 398, 0.8], [262, 490, 0.7]]),
  path('M0 600V512H40L52 530H84L96 552H210L222 524H268L284 556H560L574 500H640V600Z', '#dd8c6c'),
  s.glow(420, 420, 130, 100, '#ffcf5e'),
  plant(s.volcano, [[420, 592, 1]]),
  specks(2, 14, [370, 350, 100, 66], '#ffe27a'),
  land('M0 566Q110 548 250 578T640 574', '#f3bf78'),
  ellipse(150, 588, 84, 13, '#78b85a'),
  ellipse(156, 588, 64, 8, '#5fd3d8'),
  plant(s.palm('#4f9f4c', '#357a44'), [[84, 588, 0.5], [222, 590, -0.4]]),
  shadedLand('sand', 'M0 612Q200 598 360 606T640 594', ['#eeb56e', '#dd9a58', '#c67a48']),
  s.glow(300, 780, 360, 180, '#ffe2a0', 0.5),
  patches(4, '#b8683c', 0.15),
  strewn(7, 14, line('M-40 0q20-8 40 0t40 0', '#ffe0a4', 3), 0.45),
  strewn(12, 7, line('M-26 0l16-4l10 7l18-5l12 4M0 3l-4 9', '#9c5634', 2), 0.45),
  strewn(15, 12, place(0, 0, s.rock('#d18c60', '#a8623f'), 0.25), 0.8),
  plant(s.tree('#3f8f4c', '#2b7044', '#6cb858'), [[2, 622, 1.2]]),
  plant(s.rock('#c4714f', '#934c3f'), [[620, 630, 1.6], [556, 616, 0.7]]),
  plant(s.cactus, [[590, 640, 0.85]]),
  plant(s.fern('#4f9f4c'), [[26, 642, 0.55]]),
  nearShade('#6a2a24'),
  plant(s.rock('#b56548', '#82423a'), [[20, 1000, 1.7], [590, 1002, 0.9]]),
  plant(s.cactus, [[626, 1004, -1.2]]),
];

local cave =
  local cyan = s.crystal('#b8fbff', '#3fbfe6'), pink = s.crystal('#ffd0fa', '#c56ae6');
  [
    sky(['#1a1440', '#2c2a6e', '#3d5ca4']),
    s.glow(320, 520, 300, 260, '#6fe3f0', 0.7),
    path('M0 0H640V600H500Q520 520 470 470Q450 380 390 372L376 430L356 360L322 352L306 404L288 356Q190 370 170 470Q124 520 140 600H0Z', '#34397f', faint(0.85)),
    svg.gradient('fall', [[0, '#c8faff', 0], [1, '#c8faff', 0.8]]),
    rect(296, 410, 48, 162, 'url(#fall)'),
    line('M306 480V560M322 456V540M335 500V566', '#fff', 2, faint(0.5)),
    path('M190 574L212 496L236 574ZM396 574L420 478L446 574ZM240 574L254 532L268 574Z', '#4568b0'),
    path('M0 0H640V620H570Q590 500 556 400L540 470L520 300L496 250L478 330L452 200L400 150L380 250L352 140L270 130L248 220L224 150L170 210L152 340L128 270L104 380L90 490L72 420Q50 520 70 620H0Z', '#262360'),
    path('M0 0H640V330L612 200L590 270L560 110L500 70L478 150L450 50L330 36L312 110L290 34L170 60L148 160L120 80L70 150L46 300L22 210L0 340Z', '#181340'),
    s.rays(330, 130, 560, [-14, 0, 15], '#b6f4ff', 0.14),
    [[s.glow(at[0], at[1] + 26, 60, 60, '#9d8bff', 0.6), place(at[0], at[1], at[2], 0.7, 180)] for at in [[214, 42, pink], [530, 80, cyan], [96, 104, cyan], [410, 38, pink]]],
    land('M0 568H640', '#4cc4e0'),
    s.glow(320, 572, 120, 20, '#ffffff'),
    waves(5, 8, [160, 576, 320, 20]),
    shadedLand('floor', 'M0 566Q110 566 180 594T440 598T640 562', ['#5c5fae', '#4a468f', '#322b6c']),
    s.glow(320, 770, 350, 180, '#8fb4ff', 0.4),
    patches(3, '#282260', 0.25),
    strewn(6, 12, path('M-38 0L-22-10H24L40 0L20 10H-24Z', '#8286d0'), 0.28),
    [s.glow(x, 570, 110, 100, color, 0.6) for x in [50, 596] for color in [if x < 320 then '#6fe3f0' else '#ee8bff']],
    plant(cyan, [[44, 622, 1.6], [486, 596, 0.6]]),
    plant(pink, [[602, 620, -1.5], [136, 596, 0.65]]),
    plant(s.rock('#6a68b4', '#45408a'), [[20, 634, 1.1], [626, 634, -1]]),
    plant(s.mushroom('#5fe6c4'), [[94, 620, 0.65], [548, 612, 0.6]]),
    nearShade('#0d0830'),
    s.glow(24, 970, 90, 70, '#ff9be0', 0.5),
    s.glow(620, 970, 90, 70, '#6fe3f0', 0.5),
    plant(s.mushroom('#ff8fd0'), [[20, 1000, 1.5], [62, 1002, 0.85]]),
    plant(cyan, [[622, 1006, -1.05]]),
    fireflies(9, 22, [20, 220, 600, 420], '#b0ffe6'),
  ];

local bola = [
  sky(['#1f8fd0', '#62d0e6', '#f2fbe0']),
  sun(130, 170, '#ffffff'),
  plant(s.cloud('#fff', '#c4e9f0'), [[500, 200, -1.3], [200, 340, 0.8], [420, 504, 1.3], [540, 506, -0.9], [90, 504, 0.8]]),
  plant(s.bird('#fff'), [[330, 270, 1.3], [374, 296, 1], [420, 360, 0.7]]),
  shadedLand('sea', 'M0 500H640', [[0, '#1569b8'], [0.1, '#1fb0d4'], [0.22, '#7cf0dc']]),
  waves(7, 26, [0, 508, 640, 80]),
  path('M0 580V470Q40 452 84 474Q150 470 168 520L182 572H146Q140 518 110 518T78 576Z', '#c79a86'),
  path('M0 470Q40 452 84 474Q130 470 152 494Q110 484 80 490Q40 474 0 490Z', '#62c070'),
  line('M8 516H52M20 542H60M150 530l8 22', '#a67a70', 4),
  plant(s.lighthouse, [[44, 470, 0.95]]),
  line('M0 580H80M142 574H190', '#fff', 4, faint(0.8)),
  plant(s.wreck, [[486, 574, 0.8]]),
  ellipse(490, 582, 90, 11, '#4ad2d8'),
  line('M414 578q18-8 36-2t36 0t36-2t40 0', '#fff', 3),
  place(290, 536, path('M-5 0Q-2-12-6-18Q-24-18-26-34Q-10-34 0-24Q10-34 26-34Q24-18 6-18Q6-8 12 0Z', '#28508c'), 0.8),
  ellipse(292, 537, 18, 3, '#fff', faint(0.8)),
  land('M0 598q50-14 106-2t110 0t110 2t106-2t108 0t100-4', '#fff'),
  land('M0 606q50-12 106 0t110 0t110 2t106-2t108 0t100-4', '#d8cfa4'),
  shadedLand('sand', 'M0 620Q160 632 320 622T640 618', ['#f8e6bc', '#f0d3a2', '#e2b98c']),
  patches(5, '#cfa274', 0.18),
  strewn(3, 14, line('M-36 0q18-7 36 0t36 0', '#fff6dc', 3), 0.6),
  specks(8, 50, kField, '#c79a70'),
  strewn(14, 5, s.shell, 0.8),
  plant(s.coral('#ff7d8e'), [[26, 642, 1.3], [574, 632, 0.65]]),
  plant(s.coral('#b88cf0'), [[618, 644, -1.2], [76, 632, 0.6]]),
  plant(s.rock('#b4b6c4', '#868aa4'), [[8, 654, 0.9], [636, 656, 0.8]]),
  nearShade('#94603c'),
  path('M0 950Q90 944 130 976T190 1000H0Z', '#74e0dc', svg.stroke('#fff', 4)),
  plant(s.coral('#ff9a5c'), [[22, 1000, 1.2]]),
  plant(s.starfish('#ff7566'), [[590, 976, 1.3], [96, 982, 0.7]]),
  plant(s.fern('#35b096'), [[638, 1008, 0.9]]),
];

local heavens = [
  sky(['#5a7df0', '#93bcff', '#ffe3f2']),
  sun(520, 130, '#fff8dc'),
  s.rainbow(320, 640, 330, 9, 0.5),
  plant(s.cloud('#fff', '#dcdcff'), [[110, 120, 1], [380, 240, -0.6], [600, 400, 0.8]]),
  plant([s.skyRock, place(-20, -4, s.tree('#ffb3d4', '#ee8cbc', '#ffdcec'), 0.7), line('M40 10V130', '#e6faff', 9, faint(0.7))], [[130, 310, 0.85], [520, 290, -0.5]]),
  plant(s.cloud('#fdf4ff', '#d9d2fa'), [[40, 580, 1.5], [210, 590, -1.1], [450, 590, 1.2], [610, 574, -1.5]]),
  plant([s.skyRock, place(0, -4, s.temple, 0.62)], [[330, 528, 0.68]]),
  plant(s.skyRock, [[190, 504, 0.25], [470, 496, 0.3]]),
  plant(s.cloud('#fff', '#e4e2ff'), [[110, 624, 1.2], [320, 630, -0.9], [530, 622, 1.2]]),
  land('M0 626Q320 566 640 626', '#d6f5b4'),
  shadedLand('meadow', 'M0 634Q320 576 640 634', ['#b4eaa0', '#88d6a0', '#68c0a4']),
  s.glow(320, 780, 340, 170, '#ffffff', 0.4),
  svg.group([
    ellipse(320, 800, 270, 126, 'none', svg.stroke('#fff', 12) + { 'stroke-dasharray': '54 20' }),
    ellipse(320, 800, 226, 100, 'none', svg.stroke('#fff', 3)),
  ], faint(0.25)),
  strewn(4, 22, s.tuft('#56b48e'), 0.45),
  strewn(10, 10, s.flower('#fff'), 0.75),
  strewn(13, 8, s.flower('#ffb8dc'), 0.85),
  plant(s.column(130), [[28, 642, 1.1], [612, 642, 1.1]]),
  plant(s.column(70), [[92, 622, 0.75], [548, 622, 0.75]]),
  plant(s.bush('#ffb3d4', '#ffe4f0'), [[22, 654, 0.75], [620, 654, -0.75]]),
  nearShade('#2a7a94'),
  plant(s.cloud('#fff', '#e4e2ff'), [[10, 1022, 1.1], [640, 1024, -1.1], [120, 1022, 0.6], [530, 1024, 0.55]]),
  scatter(6, 12, [20, 160, 600, 420], function(x, y, chance) place(x, y, s.sparkle('#fff'), 0.4 + chance / 2)),
];

local eden =
  local fruitTree = s.tree('#4fb070', '#2f8a62', '#8ad884', '#ff5f5f');
  [
    sky(['#3fb0b8', '#a6e2bc', '#fff0ae']),
    s.glow(320, 380, 400, 380, '#fffbd8'),
    plant(s.cloud('#fffbe8', '#dcecc4'), [[80, 110, 1], [570, 150, -0.9]]),
    plant(s.mountain('#a4d6ae', '#8cc6aa'), [[60, 570, 1.1], [590, 570, 1.2]]),
    land('M0 556Q150 528 320 556T640 546', '#8fd08c'),
    // The tree of life, whose crown fills a tall screen's sky.
    [circle(c[0], c[1], c[2], '#d99a34') for c in [[170, 400, 66], [470, 400, 66], [260, 410, 70], [380, 410, 70]]],
    path('M230 590Q296 566 292 500Q286 456 210 420L226 404L304 450L312 390H332L340 450L416 404L430 420Q354 456 350 500Q346 566 412 590Z', '#94643e'),
    line('M308 480Q312 550 280 582M334 490Q330 550 362 584', '#74492f', 4),
    [circle(c[0], c[1], c[2], '#f2bc42') for c in [[150, 360, 66], [490, 360, 66], [236, 340, 90], [404, 340, 90], [320, 300, 112]]],
    [circle(c[0], c[1], c[2], '#ffd968') for c in [[146, 338, 40], [226, 300, 54], [316, 250, 62], [412, 300, 50], [492, 340, 36]]],
    scatter(3, 26, [140, 270, 360, 150], function(x, y, chance) place(x, y, path('M-9 0Q0-9 9 0Q0 9-9 0Z', '#fff3b4'), 0.7 + chance / 2, chance * 180)),
    [[line('M' + at[0] + ' 450V' + at[1], '#d99a34', 2), s.glow(at[0], at[1], 22, 22, '#ffffff'), circle(at[0], at[1], 7, '#ff6f5f')] for at in [[176, 490], [240, 506], [398, 502], [462, 488]]],
    s.glow(321, 540, 44, 44, '#c8fff0'),
    place(321, 540, s.sparkle('#fff'), 1.6),
    plant(s.temple, [[508, 574, 0.5]]),
    shadedLand('lawn', 'M0 590Q160 572 320 586T640 580', ['#a8dc78', '#68bc6c', '#3f9c68']),
    s.glow(320, 760, 340, 190, '#fff3a0', 0.5),
    s.rays(320, 440, 460, [-36, -14, 12, 34], '#fffbd0', 0.2),
    patches(7, '#2f8a5c', 0.15),
    [ellipse(320 + (i % 2 * 2 - 1) * i * 3, 604 + i * i * 6 + i * 16, 22 + i * 6, 5 + i * 2, '#f6f0d0', faint(0.3)) for i in std.range(0, 6)],
    plant(s.column(80), [[138, 596, 0.7]]),
    plant(s.column(40), [[180, 594, 0.6]]),
    plant(fruitTree, [[30, 628, 1.2], [620, 626, -1.15]]),
    plant([s.bush('#2f8a62', '#62c078'), plant(s.flower('#ff9cc0'), [[-22, -16, 1], [2, -28, 1], [22, -12, 1]])], [[84, 624, 0.65], [562, 620, -0.65]]),
    strewn(2, 24, s.tuft('#35905c'), 0.45),
    strewn(11, 12, s.flower('#fff2a8', '#ff9f43'), 0.8),
    nearShade('#0d4a44'),
    plant(s.fern('#23795a'), [[4, 1010, 1.15], [636, 1010, 1.15]]),
    plant(s.flower('#fff'), [[46, 974, 1.8], [596, 978, 1.6]]),
    plant(s.flower('#c9a0ff'), [[16, 948, 1.4], [622, 950, 1.5]]),
    fireflies(5, 16, [20, 440, 600, 260], '#fff6b0'),
  ];

local backdrops = { south: south, north: north, jilu: jilu, cave: cave, bola: bola, sky: heavens, eden: eden };

{
  ['VAXO_ALL/UI_RE/map_' + name + '.png']: svg.document(kWidth, kHeight, backdrops[name])
  for name in std.objectFields(backdrops)
}
