// The opening story, clips 3 and 4: the lonely king of the night breaks the heart.

local rig = import 'animations/rig.libsonnet';
local scenery = import 'art/story/scenery.libsonnet';
local svg = import 'art/svg.libsonnet';
local film = import 'film.libsonnet';
local props = import 'props.libsonnet';

local snore(i) = film.prop('snore' + i, [[452, 872], [572, 890], [500, 850]][i], [-16, -18, 32, 36], svg.text('z', 0, -2, 32, '#dfe4ff', null), {
  local start = 0.5 + 1.1 * i,
  x: [[start, 0], [start + 2.4, 26]],
  y: [[start, 0], [start + 2.4, 80]],
  opacity: [[start, 0], [start + 0.5, 1], [start + 2.4, 0]],
});

local lonelyWatch = film.clip('Opening_03', [['Opening_03', props.phrase]], ['可是一到夜里，大家都睡了，', '只剩黑暗精灵王独自守夜。'], [
  film.backdrop([
    scenery.sky(['#0d1038', '#232a6e', '#5a4d9e'], 880),
    scenery.stars(760),
    scenery.moon(250, 540, 190),
    scenery.meadow(880, scenery.night),
    svg.place(540, 890, scenery.tree(scenery.night), 0.32),
    scenery.glow(540, 810, 56, '#ffc4dc'),
    svg.place(540, 810, scenery.heart, 0.2),
    [
      [scenery.glow(at[0], at[1] - 10, 60, '#ffd77a', 0.45), svg.place(at[0], at[1], scenery.hut('#5b5f9c', '#3d3f7a', '#ffd77a'), 0.62)]
      for at in [[440, 950], [570, 972]]
    ],
    svg.path('M-4 770Q120 730 250 748L352 760Q340 800 296 830Q270 900 286 960Q250 1060 330 1180L380 1390H-4z', '#14153a'),
    svg.path('M-4 770Q120 730 250 748L352 760Q346 776 336 788Q180 764-4 800z', '#35407e'),
    svg.line('M230 850L206 910L222 970M110 860L90 940', '#22255a', 6),
  ]),
  props.cloud('highCloud', [520, 390], 1.1, -110, '#4a4c94', '#393b7e'),
  props.cloud('lowCloud', [40, 690], 0.9, 50, '#55549f', '#434389'),
  film.pet('king', props.darkKing, [226, 768], 1.1, limbs={ head: { rotation: rig.keys([1.2, 2.8], [-4, 13]) } }),
  std.makeArray(3, snore),
]);

local blow = 2.2;
local heartAt = [320, 596];

local flyingShard(i) = props.shard('shard' + i, heartAt, {
  local angle = (i - 3) * 0.56 - 0.3,
  opacity: [[0, 0, 'hold'], [blow, 1]],
  x: [[blow, 0, 'out'], [blow + 1.4, 210 * std.sin(angle), 'in'], [props.phrase, 520 * std.sin(angle)]],
  y: [[blow, 0, 'out'], [blow + 1.4, 210 * std.cos(angle), 'in'], [props.phrase, 620 * std.cos(angle)]],
  rotation: [[blow, 0], [props.phrase, 300 - 110 * i]],
}, 1.25);

local bolt = 'M196 40L150-16L124 34L74-26L46 14L0 0';

local shattering = film.clip('Opening_04', [['Opening_04', props.phrase]], ['终于有一天，他击碎了自然之心。', '世界失去了颜色。'], [
  film.backdrop([
    scenery.sky(['#160a2e', '#4a1d66', '#b0457e'], 800),
    scenery.meadow(770, scenery.storm),
    svg.place(320, 850, scenery.tree(scenery.storm)),
  ]),
  props.cloud('highCloud', [160, 130], 1.6, 150, '#3d2463', '#2c1850'),
  props.cloud('leftCloud', [40, 320], 1.3, 120, '#4b2a73', '#35205c'),
  props.cloud('rightCloud', [600, 290], 1.4, -130, '#4b2a73', '#35205c'),
  props.halo('halo', heartAt, 190, '#ffd0e4', { opacity: [[blow, 0.9], [blow + 1.2, 0]] }),
  props.heart(heartAt, {
    opacity: [[0, 1, 'hold'], [blow, 0]],
    rotation: [[blow - 0.8 + 0.08 * i, if i == 0 then 0 else 7 - 14 * (i % 2)] for i in std.range(0, 10)],
  }),
  [
    film.pet('spirit' + i, props.spirits[i], [[84, 930], [180, 976]][i], 0.48, {
      x: [[blow, 0, 'out'], [blow + 0.5, -26]],
      y: props.hops(blow, 46, 1),
      rotation: rig.keys([blow, blow + 0.3], [0, -14]),
    })
    for i in [0, 1]
  ],
  film.pet('king', props.darkKing, [520, 900], 1.1, props.facingLeft {
    x: [[0, 150, 'out'], [1, 0]],
    y: [[0, 90, 'out'], [1, 0]],
  }, false, { staff: { rotation: rig.keys([0.9, 1.3, 1.5, 3.2, 4], [0, -20, 12, 12, 0]) } }),
  film.prop('bolt', heartAt, [-14, -44, 170, 130], svg.place(0, 0, [svg.line(bolt, '#c04df0', 22, { opacity: 0.6 }), svg.line(bolt, '#fff', 7)], 0.62, 28), {
    opacity: [[0, 0, 'hold'], [1.45, 1], [1.7, 0.6], [1.95, 1], [blow, 1], [blow + 0.2, 0]],
  }),
  film.veil('gloom', '#14121f', [[blow + 0.5, 0], [blow + 2.4, 0.5]]),
  std.makeArray(7, flyingShard),
  film.veil('flash', '#fff0fa', [[blow - 0.1, 0], [blow, 0.85], [blow + 0.6, 0]]),
]);

rig.all([lonelyWatch, shattering])
