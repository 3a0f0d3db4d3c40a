// The opening story, clips 1 and 2: the islands while the heart of nature is whole.

local rig = import 'animations/rig.libsonnet';
local scenery = import 'art/story/scenery.libsonnet';
local svg = import 'art/svg.libsonnet';
local film = import 'film.libsonnet';
local props = import 'props.libsonnet';

local islands = [
  ['spire', [420, 652], 0.42],
  ['snow', [110, 664], 0.55],
  ['volcano', [552, 706], 0.62],
  ['dunes', [96, 800], 0.7],
  ['forest', [548, 862], 0.74],
  ['palms', [128, 984], 0.88],
  ['tree', [330, 880], 1.15],
];

local sevenIslands = film.clip('Opening_01', [['Opening_00', 2], ['Opening_01', props.phrase - 2]], ['很久以前，大海上有七座岛屿。'], [
  film.backdrop([
    scenery.sky(['#4aa8ee', '#9fdcf8', '#fff0c8'], 630),
    scenery.glow(290, 520, 260, '#fff6d0'),
    scenery.sea(630, ['#86dfe6', '#2fa8dc', '#1b6fb8']),
    scenery.glitter(290, 630, '#fff8d8'),
  ]),
  props.rays([290, 540], '#fffbe6', 1, { y: props.steadily(90) }),
  film.prop('sun', [290, 540], [-72, -72, 144, 144], [svg.circle(0, 0, 70, '#fff6c4', { opacity: 0.6 }), svg.circle(0, 0, 56, '#ffe27a')], { y: props.steadily(90) }),
  props.cloud('highCloud', [430, 130], 1.1, -50),
  props.cloud('leftCloud', [110, 420], 0.9, -70),
  props.cloud('rightCloud', [520, 350], 1.1, 60),
  props.cloud('lowCloud', [540, 560], 0.55, 30),
  [
    film.prop(islands[i][0], islands[i][1], [-125, -185, 250, 220], scenery.island(islands[i][0]), props.popIn(0.5 + 0.326 * i), islands[i][2])
    for i in std.range(0, 6)
  ],
  props.gulls([130, 500]),
]);

local heartOfNature = film.clip('Opening_02', [['Opening_02', props.phrase]], ['「自然之心」照耀着岛屿，', '光明精灵王和大家快乐地生活。'], [
  film.backdrop([
    scenery.sky(['#58b8f2', '#b9e9fb', '#f4fbe0'], 800),
    svg.place(120, 150, scenery.cloud()),
    svg.place(590, 290, scenery.cloud(), 0.7),
    scenery.meadow(770, scenery.day),
    scenery.flowers(860),
    svg.place(320, 850, [scenery.tree(scenery.day), scenery.blossoms]),
  ]),
  props.rays([320, 590], '#fffbe0'),
  props.halo('halo', [320, 590], 150, '#fff3c0', { scale: props.sway(0.85, 1.15, 4) }),
  props.heart([320, 596], { y: props.sway(0, 14, 3), scale: props.sway(1, 1.06, 6) }),
  film.pet('king', props.lightKing, [128, 922], 0.95),
  film.pet('horse', 20131, [540, 880], 0.66, props.facingLeft),
  [
    film.pet('spirit' + i, props.spirits[i], [[262, 964], [356, 994], [452, 964], [548, 998]][i], 0.5, {
      y: props.hops(0.8 + 0.28 * i, 60, 7),
    } + (if i > 1 then props.facingLeft else {}))
    for i in std.range(0, 3)
  ],
  props.sparks([90, 480, 460, 300], 9),
]);

rig.all([sevenIslands, heartOfNature])
