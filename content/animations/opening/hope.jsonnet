// The opening story, clips 5 to 8: the last shard finds the children, who set sail.

local rig = import 'animations/rig.libsonnet';
local scenery = import 'art/story/scenery.libsonnet';
local svg = import 'art/svg.libsonnet';
local film = import 'film.libsonnet';
local props = import 'props.libsonnet';

local lastLight = film.clip('Opening_05', [['Opening_05', props.phrase]], ['光明精灵王接住了最后一点光：', '“去吧，去找勇敢的人。”'], [
  film.backdrop([
    scenery.sky(['#0e1230', '#27305f', '#566094'], 820),
    scenery.stars(640),
    scenery.meadow(800, scenery.night),
    svg.place(560, 812, scenery.tree(scenery.night), 0.42),
  ]),
  props.rays([390, 640], '#ffeeb8', 1.15, { opacity: [[1.8, 0], [2.8, 0.9]] }),
  props.halo('halo', [390, 640], 260, '#ffe6a8', { opacity: [[1.4, 0], [2.6, 0.8]], scale: [[1.4, 0.3, 'out'], [3, 1]] }),
  film.pet('king', props.lightKing, [190, 900], 1.3, limbs={ head: { rotation: rig.keys([0, 1.8, 3, 3.8], [-12, -3, -3, 7]) } }),
  props.shard('shard', [390, 640], {
    x: rig.keys([0, 0.9, 1.9], [50, -20, 0]),
    y: rig.keys([0, 1.9, 3, 4.1, 5.2], [380, 0, 14, 0, 14]),
    rotation: [[0, -200, 'out'], [1.9, 0]],
  }, 1.7),
  [
    film.pet('spirit' + i, props.spirits[i], [[400, 900], [548, 912], [330, 990], [480, 996]][i], 0.54, props.facingLeft {
      opacity: [[2 + 0.25 * i, 0], [2.3 + 0.25 * i, 1]],
      y: props.hops(2 + 0.25 * i, 56, 4),
    })
    for i in std.range(0, 3)
  ],
  props.sparks([240, 520, 340, 260], 7, from=2),
]);

local aurora(y, color) = [
  svg.gradient('aurora' + y, [[0, color, 0], [0.75, color, 0.42], [1, color, 0]]),
  svg.place(0, y, svg.path('M-4 0Q160-110 330-50T644-130V50Q480 190 330 120T-4 170z', 'url(#aurora' + y + ')')),
];
local flight(lag) = {
  x: [[0, -250 - 40 * lag, 'out'], [2.2, 0], [3.8, 30, 'in'], [props.phrase + 0.4, 260]],
  y: props.sway(-16 + 32 * (lag % 2), 16 - 32 * (lag % 2), 4),
};
local trail(color) = [
  svg.gradient('trail', [[0, color, 0], [1, color, 0.8]], across=true),
  svg.path('M-240 70Q-120 0 0-26V26Q-120 26-240 70z', 'url(#trail)'),
];

local overTheSea = film.clip('Opening_06', [['Opening_06', props.phrase]], ['地、水、火、风四位小精灵，', '护着它飞过了茫茫大海。'], [
  film.backdrop([
    scenery.sky(['#141a52', '#3b3f9a', '#8a6cc0', '#ffb9a8'], 880),
    scenery.stars(700),
    aurora(170, '#b48cff'),
    aurora(370, '#6ff5cf'),
    scenery.glow(600, 880, 240, '#ffe0b0'),
    scenery.sea(880, ['#9a86cc', '#3a4aa4', '#1a2468']),
    scenery.glitter(580, 880, '#ffe0c0'),
  ]),
  film.prop('island', [620, 900], [-125, -185, 250, 220], svg.tinted(scenery.island('palms'), '#4b3f8f', 0.6), { x: props.steadily(-200) }, 0.6),
  props.cloud('farCloud', [560, 760], 0.8, -520, '#b9a0dc', '#9a84c8'),
  props.cloud('highCloud', [760, 360], 1, -900, '#6c68bc', '#5553a6'),
  std.join([], [
    local at = [[170, 560], [350, 520], [180, 790], [370, 750]][i];
    [
      film.prop('trail' + i, [at[0], at[1] - 44], [-240, -28, 240, 100], trail(['#9df07a', '#7fd4ff', '#ff9a6a', '#ffe680'][i]), flight(i), density=0.6),
      film.pet('spirit' + i, props.spirits[i], at, 0.62, flight(i) { rotation: [[0, 12]] }, false),
    ]
    for i in std.range(0, 3)
  ]),
  props.halo('halo', [500, 560], 130, '#fff0c8', flight(0)),
  props.shard('shard', [500, 560], flight(0), 1.5),
  props.cloud('nearCloud', [820, 950], 1.7, -1500, '#d9c4ec', '#b9a2dc'),
]);

local cheer(start) = {
  weaponArm_player: { rotation: rig.keys([start, start + 0.3], [0, -38]) },
  weapon_player: { rotation: rig.keys([start, start + 0.3], [0, 30]) },
  nearArm_player: { rotation: rig.keys([start, start + 0.3], [0, 100]) },
  head_player: { rotation: rig.keys([0, start - 0.4, start], [-10, -6, 0]) },
};

local theChildren = film.clip('Opening_07', [['Opening_07', props.phrase]], ['小渔村的孩子们说：', '“我们去把碎片找回来！”'], [
  film.backdrop([
    scenery.sky(['#62b4f0', '#bfe6f8', '#ffe6c0'], 660),
    svg.place(180, 130, scenery.cloud()),
    scenery.sea(660, ['#8fe3e0', '#2fa8dc', '#2fa8dc']),
    scenery.beach(780),
    svg.place(40, 820, scenery.palm(), 1.9),
    svg.place(616, 810, scenery.palm('#55bd5c'), 1.6, flip=true),
    svg.place(130, 822, scenery.hut(), 0.95),
    svg.place(530, 812, scenery.hut(roof='#d98a4a'), 0.8),
  ]),
  props.cloud('cloud', [470, 340], 1, -60),
  props.rays([320, 640], '#fffbe0', 1, { opacity: [[1.5, 0], [2.3, 1]] }),
  props.shard('shard', [320, 640], { y: rig.keys([0, 2, 3.2, 4.4], [380, 0, 14, 0]) }, 1.7),
  [
    film.pet('spirit' + i, props.spirits[i], [[130, 560], [240, 490], [400, 490], [510, 560]][i], 0.44, {
      y: rig.keys([0, 1.8 + 0.15 * i, 3.2, 4.2, 5.2], [900, 0, 30, 0, 30]),
    } + (if i > 1 then props.facingLeft else {}), false)
    for i in std.range(0, 3)
  ],
  [
    local start = 2.3 + 0.14 * i;
    film.child('child' + i, [2, 0, 1, 3][i], [[86, 960], [226, 996], [414, 996], [554, 960]][i], 1.05, if i > 1 then props.facingLeft else {}, limbs=cheer(start) {
      root: { y: props.hops(start, 34, 3) },
    })
    for i in [0, 3, 1, 2]
  ],
  props.sparks([170, 600, 300, 180], 6, '#fff', 2),
]);

local swell(name, y, color, from, to) = film.prop(name, [0, y], [-80, -20, 800, 130], [
  local crests = 'M-80 0' + std.join('', ['q25 22 50 0q25-22 50 0' for i in std.range(0, 7)]);
  [svg.gradient('swell', [[0, color, 1], [0.55, color, 1], [1, color, 0]]), svg.path(crests + 'V110H-80z', 'url(#swell)'), svg.line(crests, '#ffe9d0', 4, { opacity: 0.8 })],
], { x: props.sway(from, to, 2), y: props.sway(0, 7, 4) });

local settingSail = film.clip('Opening_08', [['Opening_08', 1.5 * props.phrase]], ['追着那道光，扬帆起航——', '你的冒险，就从这里开始！'], [
  film.backdrop([
    scenery.sky(['#5a62c4', '#e88fb0', '#ffc58a', '#fff0b8'], 720),
    scenery.glow(480, 690, 300, '#fff3c0'),
    svg.circle(480, 690, 92, '#fff8d8'),
    scenery.sea(720, ['#ffcfa0', '#5a8fd0', '#3a66b8', '#27458f']),
    scenery.glitter(480, 720, '#fff6d0'),
    svg.tinted([svg.place(590, 730, scenery.island('volcano'), 0.5), svg.place(70, 730, scenery.island('snow'), 0.45)], '#b878a8', 0.6),
  ]),
  props.cloud('highCloud', [200, 140], 1.2, -70, '#d9a8d8', '#b98cc8'),
  props.cloud('leftCloud', [130, 400], 1, -90, '#ffdcd0', '#f5b4bc'),
  props.cloud('rightCloud', [560, 330], 0.85, -70, '#ffdcd0', '#f5b4bc'),
  props.gulls([330, 400]),
  swell('farSwell', 900, '#5f92d2', 30, -30),
  film.prop('boat', [290, 900], [-210, -400, 420, 400], scenery.sail, {
    x: [[0, -190, 'out'], [4.5, 0], [8, 30]],
    y: props.sway(0, 10, 4),
    rotation: props.sway(-2.5, 2, 3),
  }),
  [
    film.aboard('boat', film.child('child' + i, [3, 2, 1, 0][i], [[-128, 4], [-48, 4], [36, 4], [120, 0]][i], 0.78, shadow=false, limbs=if i == 3 then cheer(3) else {}))
    for i in std.range(0, 3)
  ],
  film.aboard('boat', film.prop('hull', [0, 0], [-210, -72, 420, 142], scenery.hull)),
  swell('nearSwell', 952, '#4a7cc6', -40, 40),
  [
    film.pet('spirit' + i, props.spirits[i], [[70, 620], [160, 540], [480, 560], [560, 650]][i], 0.36, {
      x: [[0, -500, 'out'], [4.5, 0]],
      y: props.sway(40 * (i % 2), 40 - 40 * (i % 2), 4),
    }, false)
    for i in std.range(0, 3)
  ],
  props.shard('shard', [570, 470], { x: [[0, -200, 'out'], [4.5, 0]], y: props.sway(0, 16, 3) }, 1.3),
]);

rig.all([lastLight, overTheSea, theChildren, settingSail])
