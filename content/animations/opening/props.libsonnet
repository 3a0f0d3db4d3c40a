// What moves in several clips of the opening story.

local pen = import 'animations/pen.libsonnet';
local rig = import 'animations/rig.libsonnet';
local scenery = import 'art/story/scenery.libsonnet';
local svg = import 'art/svg.libsonnet';
local film = import 'film.libsonnet';

local kSeconds = 8;
local steadily(to) = [[0, 0], [kSeconds, to]];

{
  /// Two bars of the story's music, which turns dark after four bars and hopeful after eight.
  phrase:: 8 * 60 / 92,

  lightKing:: 20112,
  darkKing:: 20114,
  spirits:: [20046, 20047, 20049, 20048],
  facingLeft:: { scaleX: [[0, -1]] },

  steadily:: steadily,
  sway(from, to, cycles):: rig.wave(kSeconds, from, to, cycles),
  popIn(start):: {
    opacity: [[start, 0], [start + 0.15, 1]],
    scale: rig.keys([start, start + 0.3, start + 0.5], [0.3, 1.12, 1]),
  },
  hops(start, height, count=2):: std.join([], [
    [[start + 0.56 * i, 0, 'out'], [start + 0.56 * i + 0.24, height, 'in'], [start + 0.56 * i + 0.48, 0]]
    for i in std.range(0, count - 1)
  ]),

  cloud(name, at, scale, drift, color='#fff', shade='#dcefff')::
    film.prop(name, at, [-125, -70, 250, 100], scenery.cloud(color, shade), { x: steadily(drift) }, scale),
  rays(at, color, scale=1, moves={})::
    film.prop('rays', at, [-300, -300, 600, 600], scenery.rays(color), { rotation: steadily(36) } + moves, scale, 0.5),
  halo(name, at, radius, color, moves)::
    film.prop(name, at, [-radius, -radius, 2 * radius, 2 * radius], scenery.glow(0, 0, radius, color, 1), moves, density=0.4),
  heart(at, moves):: film.prop('heart', at, [-64, -56, 128, 124], scenery.heart, moves, 1.15),
  shard(name, at, moves, scale=1):: film.prop(name, at, [-44, -44, 88, 88], scenery.shard, moves, scale),

  gulls(at, color='#fff'):: [
    film.prop('gull' + i, [at[0] + [0, -52, 44][i], at[1] + [0, 26, 38][i]], [-24, -14, 48, 22], svg.line('M-20-4Q-9-14 0 3Q9-14 20-4', color, 4), {
      x: steadily(190 + 20 * i),
      y: steadily(50),
      scaleY: $.sway(1, 0.3, 9 + i),
    })
    for i in [0, 1, 2]
  ],

  /// Sparks that rise and twinkle within [x, y, width, height].
  sparks(area, count, color='#fff6c8', from=0):: [
    local at = [area[0] + area[2] * (i + 0.5) / count, area[1] + area[3] * scenery.chance(i + 2)];
    film.prop('spark' + i, at, [-13, -13, 26, 26], pen.sparkle(0, 0, 12, color), {
      y: steadily(60 + 25 * (i % 3)),
      scale: $.sway(0.2, 1, 3 + i % 4),
      opacity: [[from, 0], [from + 0.5, 1]],
    })
    for i in std.range(0, count - 1)
  ],
}
