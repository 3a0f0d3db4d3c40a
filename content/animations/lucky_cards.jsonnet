// A lucky card flies in, trembles, turns over in a flash, and then rests before a wheel of rays.
local cards = import '../art/shops/cards.libsonnet';
local svg = import '../art/svg.libsonnet';
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kCentre = [320, 370];
local kSparks = std.range(0, 9);

// The moments of "start", in seconds.
local kArrived = 0.45;
local kTurning = 0.85;
local kEdgeOn = 1;
local kTurned = 1.15;
local kEnd = 1.4;
local kLoopSeconds = 3;

local around(width, height, markup, density=1) = rig.part(
  [kCentre[0] - width / 2, kCentre[1] - height / 2, width, height], svg.place(kCentre[0], kCentre[1], markup), density
);
local side(drawing) = around(360, 520, svg.place(-180, -260, drawing, 2));

// Where a spark comes to rest, from the card's centre.
local resting(spark) =
  local angle = (spark + 0.25) * 2 * 3.14159265 / std.length(kSparks);
  local reach = if spark % 2 == 0 then 1 else 1.14;
  [250 * reach * std.cos(angle), 290 * reach * std.sin(angle)];

local reveal(name, tone, emblem, light, sparkDrawing) =
  local spark = rig.shared('animation/other/' + name + '/spark.png', around(56, 56, [pen.glow(0, 0, 27, light, 0.6), sparkDrawing]));
  rig.pictures([spark]) + rig.armature('animation/other/', name, [640, 960], [
    rig.bone('rays', kCentre, around(840, 840, cards.rays(420, light), 0.5), z=-1),
    rig.bone('card', kCentre),
    rig.bone('back', kCentre, side(cards.back(tone, emblem)), 'card', opacity=0),
    rig.bone('face', kCentre, side(cards.face(tone)), 'card'),
    rig.bone('flash', kCentre, around(600, 600, pen.glow(0, 0, 300, '#fffbe0', 1), 0.25), z=1, opacity=0),
  ] + [
    rig.bone('spark' + i, kCentre, spark, z=2) { placedAt: [kCentre[0] + resting(i)[0], kCentre[1] - resting(i)[1]] }
    for i in kSparks
  ], {
    start: rig.once(kEnd, {
      card: {
        y: rig.keys([0, kArrived], [-420, 0], 'out'),
        scale: rig.keys([0, kArrived, kTurning, kTurned, kEnd], [0.15, 0.8, 0.72, 1.08, 1], 'out'),
        rotation: [[0, -200, 'out']] + rig.keys([kArrived, 0.53, 0.61, 0.69, 0.77, kTurning], [0, 4, -5, 6, -6, 0]),
      },
      back: { opacity: rig.keys([0, kEdgeOn], [1, 0], 'hold'), scaleX: rig.keys([kTurning, kEdgeOn], [1, 0.02], 'in') },
      face: { opacity: rig.keys([0, kEdgeOn], [0, 1], 'hold'), scaleX: rig.keys([kEdgeOn, kTurned], [0.02, 1], 'out') },
      flash: {
        opacity: rig.keys([kArrived, kTurning, kEdgeOn, kEnd], [0, 0.25, 1, 0]),
        scale: rig.keys([kArrived, kTurning, kTurned], [0.3, 0.6, 1.5]),
      },
      rays: {
        opacity: rig.keys([0.3, kTurning, kTurned], [0, 0.5, 1]),
        scale: rig.keys([0.3, kTurning, kTurned], [0.3, 0.7, 1], 'out'),
        rotation: rig.keys([0, kEnd], [-90, 0], 'out'),
      },
    } + {
      ['spark' + i]: {
        x: rig.keys([kEdgeOn, kEnd], [-resting(i)[0], 0], 'out'),
        y: rig.keys([kEdgeOn, kEnd], [-resting(i)[1], 0], 'out'),
        opacity: rig.keys([0, kEdgeOn], [0, 1], 'hold'),
      }
      for i in kSparks
    }),
    loop: rig.loop(kLoopSeconds, { rays: { rotation: rig.keys([0, kLoopSeconds], [0, 30], 'linear') } } + {
      ['spark' + i]: { scale: rig.wave(kLoopSeconds, 1, 0.35, 1 + i % 3), y: rig.wave(kLoopSeconds, 0, 14) }
      for i in kSparks
    }),
  });

rig.all([
  reveal('LuckCard_Animation', cards.tones.drawn, '🍀', '#ffe08a', pen.sparkle(0, 0, 24)),
  reveal('LuckCard_Animation_MM', cards.tones.special, '💖', '#ffc4e0', svg.emoji('🌸', 0, 0, 42)),
])
