// The rebirth's cut-scenes: a magic circle opens under a pillar of light, swords clash before the
// spirit king, and the circle bursts into a new life. Each rebirth has its own colour.
local svg = import '../art/svg.libsonnet';
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kCentre = [320, 470];
// The colour of the first to the fifth rebirth.
local kTones = ['#ffd055', '#4cc5bd', '#7cc4ff', '#c48cff', '#ff7a6b'];
local kSuffixes = ['', '_1zhuan', '_2zhuan', '_3zhuan', '_4zhuan'];
local kSparks = std.range(0, 5);

local around(width, height, markup, density=1) = rig.part(
  [kCentre[0] - width / 2, kCentre[1] - height / 2, width, height], svg.place(kCentre[0], kCentre[1], markup), density
);

// A circle of runes: two rims, a six-pointed star and twelve ticks.
local circle(tone) =
  local ticks = std.join('', [
    pen.turned(30 * tick, 0, 0, svg.line('M0-176V-150', tone, 5))
    for tick in std.range(0, 11)
  ]);
  pen.glow(0, 0, 200, tone, 0.35)
  + svg.circle(0, 0, 182, 'none', svg.stroke(tone, 7))
  + svg.circle(0, 0, 140, 'none', svg.stroke('#fff8e7', 3))
  + ticks
  + svg.star(0, 0, 136, 70, 'none', 6, svg.stroke(tone, 4));

local pillar(tone) =
  svg.gradient('pillar' + tone[1:], [[0, tone, 0], [0.5, '#fffbe0', 0.9], [1, tone, 0]], across=true)
  + svg.rect(-70, -420, 140, 840, 'url(#pillar' + tone[1:] + ')', 40);

local sword(flip) = svg.place(0, 0, [
  svg.path('M-8-150L8-150L10 40L0 64L-10 40z', '#e8f4ff', svg.stroke('#382a1e', 3)),
  svg.rect(-36, 40, 72, 14, '#d9a648', 6, svg.stroke('#382a1e', 3)),
  svg.rect(-7, 54, 14, 48, '#54402e', 4),
], 1, if flip then -35 else 35);

local spark = rig.shared('animation/other/Transmigration_Animation/spark.png',
                         around(48, 48, [pen.glow(0, 0, 23, '#fff4c0', 0.7), pen.sparkle(0, 0, 20)]));

// Where each spark starts, from the centre, and how far it rises.
local sparkAt(i) = [(i - 2.5) * 70, 120 - 40 * (i % 2)];

local bones = [
  rig.bone('pillar', kCentre, [around(160, 860, pillar(tone), 0.5) for tone in kTones], z=-2, opacity=0),
  rig.bone('ring', kCentre, [around(420, 420, circle(tone), 0.7) for tone in kTones], z=-1, opacity=0),
  rig.bone('swordLeft', kCentre, around(200, 260, sword(false)), z=1, opacity=0),
  rig.bone('swordRight', kCentre, around(200, 260, sword(true)), z=1, opacity=0),
  rig.bone('flash', kCentre, around(560, 560, pen.glow(0, 0, 280, '#fffbe0', 1), 0.25), z=2, opacity=0),
] + [
  rig.bone('spark' + i, kCentre, spark, z=3, opacity=0) { placedAt: [kCentre[0] + sparkAt(i)[0], kCentre[1] + sparkAt(i)[1]] }
  for i in kSparks
];

local tone(level) = { display: [[0, level, 'hold']] };
local rising(start, duration) = {
  ['spark' + i]: {
    y: rig.keys([start + 0.1 * i, start + duration], [0, 260 + 30 * (i % 3)], 'out'),
    opacity: rig.keys([start + 0.1 * i, start + 0.3 + 0.1 * i, start + duration], [0, 1, 0]),
  }
  for i in kSparks
};

// The circle opens and the pillar of light comes down: the road to the king begins.
local start(level) = rig.once(2.6, rising(0.8, 1.8) + {
  ring: tone(level) + {
    opacity: rig.keys([0, 0.6, 2.2, 2.6], [0, 1, 1, 0]),
    scale: rig.keys([0, 0.9, 2.6], [0.2, 1, 1.1], 'out'),
    rotation: rig.keys([0, 2.6], [-120, 60], 'out'),
  },
  pillar: tone(level) + {
    opacity: rig.keys([0.6, 1.2, 2.2, 2.6], [0, 0.9, 0.9, 0]),
    scaleX: rig.keys([0.6, 1.2], [0.2, 1], 'out'),
  },
  flash: { opacity: rig.keys([2, 2.3, 2.6], [0, 0.8, 0]) },
});

// The swords meet before the king.
local fight(level) = rig.once(2.2, {
  ring: tone(level) + { opacity: rig.keys([0, 0.4], [0, 0.6]), rotation: rig.keys([0, 2.2], [0, 90], 'linear') },
  swordLeft: {
    opacity: rig.keys([0, 0.3], [0, 1]),
    x: rig.keys([0, 1.1, 1.3, 2.2], [-320, -20, -40, -30], 'out'),
  },
  swordRight: {
    opacity: rig.keys([0, 0.3], [0, 1]),
    x: rig.keys([0, 1.1, 1.3, 2.2], [320, 20, 40, 30], 'out'),
  },
  flash: { opacity: rig.keys([1.05, 1.2, 1.8], [0, 1, 0]), scale: rig.keys([1.05, 1.6], [0.3, 1.2], 'out') },
});

// The circle bursts, and a new life rises in the light.
local win(level) = rig.once(2.8, rising(0.3, 2.2) + {
  ring: tone(level) + {
    opacity: rig.keys([0, 0.3, 1.8, 2.8], [0, 1, 1, 0]),
    scale: rig.keys([0, 1.8, 2.8], [0.6, 1.2, 1.8], 'out'),
    rotation: rig.keys([0, 2.8], [0, 240], 'out'),
  },
  pillar: tone(level) + {
    opacity: rig.keys([0, 0.5, 2.2, 2.8], [0, 1, 1, 0]),
    scaleX: rig.keys([0, 0.5, 2.8], [0.3, 1.3, 0.8], 'out'),
  },
  flash: { opacity: rig.keys([0.4, 0.7, 1.6], [0, 1, 0]), scale: rig.keys([0.4, 1.2], [0.5, 1.6], 'out') },
});

rig.all([
  rig.pictures([spark]) + rig.armature('animation/other/', 'Transmigration_Animation', [640, 960], bones, {
    ['Transmigration_Animation_01' + kSuffixes[level]]: start(level)
    for level in std.range(0, 4)
  } + {
    ['Transmigration_Animation_02' + kSuffixes[level]]: win(level)
    for level in std.range(0, 4)
  } + {
    ['Transmigration_Fright_01' + kSuffixes[level]]: fight(level)
    for level in std.range(0, 4)
  }),
])
