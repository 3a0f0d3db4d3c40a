// What every fighting figure shares: a shadow, a "root" bone at its feet that carries the rest, flashes of light,
// and the five movements. Blows land 0.4 seconds after a movement starts, when the battle screen shows the damage.
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kIdleSeconds = 3.2;

local common(name, rect, markup) = rig.shared('animation/common/' + name + '.png', rig.part(rect, markup, 0.7));
local shadow = common('shadow', [-80, -15, 160, 30], pen.spot(0, 0, 79, 14, '#10200c', 0.28));
local strike = common('strike', [-30, -70, 76, 140], pen.patch('M-22-68Q104 0-22 68Q56 0-22-68z', '#ffe27a') + pen.patch('M-14-58Q88 0-14 58Q62 0-14-58z', '#fff'));
local burst = common(
  'burst',
  [-90, -90, 180, 180],
  pen.glow(0, 0, 90, '#fff6c8') + std.join('', [pen.turned(ray * 45, 0, 0, pen.sparkle(0, -68, 16 - ray % 2 * 6)) for ray in std.range(0, 7)])
);
local fireball = 'M44 0Q44 36 6 36Q-30 36-66 22L-40 14L-78 0L-40-12L-62-26Q-26-36 6-36Q44-36 44 0z';
local flame = common('flame', [-80, -40, 128, 80], pen.patch(fireball, '#f2552c') + pen.moved(8, 0, 0.72, pen.patch(fireball, '#ffb52e')) + pen.spot(16, 0, 18, 16, '#fff8cf'));

local wave(from, to, cycles) = rig.wave(kIdleSeconds, from, to, cycles);

/// How the root and the shadow move at rest, and how high the figure hovers.
local gaits = {
  stand: { hover: 0, root: {}, shadow: {} },
  walk: { hover: 0, root: { scaleY: wave(1, 1.035, 2), scaleX: wave(1, 0.985, 2) }, shadow: {} },
  crawl: { hover: 0, root: { scaleX: wave(0.97, 1.04, 2), scaleY: wave(1.02, 0.97, 2) }, shadow: {} },
  waddle: { hover: 0, root: { rotation: wave(-3.5, 3.5, 2), scaleY: wave(1, 1.025, 4) }, shadow: {} },
  hop: {
    local times = [0, 0.8, 1.6, 1.8, 2, 2.2, 2.35, 2.6],
    hover: 0,
    root: { y: [[1.8, 0, 'out'], [2, 24, 'in'], [2.2, 0]], scaleY: rig.keys(times, [1, 1.035, 1, 0.9, 1.06, 1, 0.92, 1]) },
    shadow: { scale: rig.keys([1.8, 2, 2.2], [1, 0.8, 1]) },
  },
  fly: { hover: 18, root: { y: wave(0, 13, 2), scaleX: wave(1, 0.96, 4) }, shadow: { scale: wave(0.85, 0.72, 2) } },
  swim: { hover: 12, root: { y: wave(0, 9, 1), rotation: wave(3, -3, 2) }, shadow: { scale: wave(0.9, 0.8, 1) } },
};

{
  idleSeconds:: kIdleSeconds,
  pictures:: rig.pictures([shadow, strike, burst, flame]),

  /// The bones that come first in a figure that stands at `feet` and is about `size` points large. No skin changes
  /// a bone whose name holds "shadow" or "white".
  bones(feet, size, gait)::
    local effect(name, part, x, z=30) =
      rig.bone(name, [0, 0], part, z=z, opacity=0, scale=size / 220) { placedAt: [feet[0] + x, feet[1] - size * 0.48] };
    [
      rig.bone('shadow', [0, 0], shadow, z=-30, scale=size / 200) { placedAt: [feet[0], feet[1] - 3] },
      rig.bone('root', feet) { placedAt: [feet[0], feet[1] - gaits[gait].hover] },
      effect('whiteStrike', strike, size / 2 + 90),
      effect('whiteBurst', burst, 0),
      effect('whiteFlame', flame, size * 0.4),
    ],

  /// The five movements. `limbs` may add tracks under the keys idle, attack, hurt, trans and fire.
  movements(size, gait, limbs)::
    local more(action) = std.get(limbs, action, {});
    local attack = [0, 0.24, 0.4, 0.5, 0.7];
    local lunge = rig.keys(attack, [0, -0.08 * size, 0.32 * size, 0.3 * size, 0]);
    local recoil = rig.keys([0, 0.08, 0.4], [0, -0.14 * size, 0], 'out');
    local trans = [0, 0.2, 0.45, 0.65, 0.8];
    local fire = [0, 0.2, 0.32, 0.6, 0.8];
    {
      Standby_Animation: rig.loop(kIdleSeconds, { root: gaits[gait].root, shadow: gaits[gait].shadow } + more('idle')),
      Attak_Animation: rig.once(0.7, {
        root: {
          x: lunge,
          y: rig.keys([0.24, 0.32, 0.4], [0, 0.07 * size, 0]),
          rotation: rig.keys(attack, [0, -7, 8, 5, 0]),
          scaleX: rig.keys(attack, [1, 0.94, 1.07, 1, 1]),
        },
        shadow: { x: lunge },
        whiteStrike: { opacity: rig.keys([0.3, 0.38, 0.58], [0, 1, 0]), scale: rig.keys([0.3, 0.5], [0.6, 1.15], 'out'), rotation: rig.keys([0.3, 0.55], [-30, 25], 'out') },
      } + more('attack')),
      Hurt_Animation: rig.once(0.4, {
        root: {
          x: recoil,
          rotation: rig.keys([0, 0.08, 0.28, 0.4], [0, -11, 3, 0]),
          scaleY: rig.keys([0, 0.08, 0.4], [1, 0.92, 1]),
        },
        shadow: { x: recoil },
      } + more('hurt')),
      Trans_Animation: rig.once(0.8, {
        root: { y: rig.keys(trans, [0, 0, 0.12 * size, 0.1 * size, 0]), scale: rig.keys(trans, [1, 0.86, 1.12, 1.1, 1]) },
        whiteBurst: { opacity: rig.keys([0.1, 0.5, 0.8], [0, 1, 0.7]), scale: rig.keys([0.1, 0.8], [0.4, 1.7], 'out'), rotation: rig.keys([0, 0.8], [0, 90], 'linear') },
      } + more('trans')),
      Fire_Animation: rig.once(0.8, {
        root: { rotation: rig.keys(fire, [0, -13, 6, 4, 0]), scale: rig.keys(fire, [1, 1.08, 1, 1, 1]) },
        whiteFlame: { opacity: rig.keys([0.15, 0.25, 0.5, 0.7], [0, 1, 1, 0]), x: rig.keys([0.2, 0.7], [0, 1.3 * size], 'out'), scale: rig.keys([0.15, 0.6], [0.4, 1.5]) },
      } + more('fire')),
    },
}
