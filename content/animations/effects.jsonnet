// The small animations that several screens share.
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kFolder = 'animation/other/';

// A magnifying glass follows a trail of paw prints. It is also shown beside the player's role between fights.
local loading =
  local seconds = 2.4;
  local paw = pen.oval(-6, 0, 9, 11, '#fff4dc', 2) + std.join('', [
    pen.oval(toe[0], toe[1], 5.4, 4.2, '#fff4dc', 2)
    for toe in [[4, -16], [13, -6], [13, 6], [4, 16]]
  ]);
  local print = rig.shared(kFolder + 'Loading_Animation/print.png', rig.part([-17, -22, 38, 44], paw));
  local steps = std.range(0, 4);
  local printBone(step) = rig.bone('print' + step, [0, 0], print, opacity=0) { placedAt: [28 + 46 * step, 114 - step % 2 * 24] };
  local stamp(time) = {
    opacity: rig.keys([time, time + 0.12, time + 1, time + 1.2], [0, 1, 1, 0]),
    scale: rig.keys([time, time + 0.2], [0.6, 1], 'out'),
  };
  local glass =
    pen.rod('M100 72L122 96', '#b9773a', 9)
    + pen.spot(80, 50, 27, 27, '#d9f6ff', 0.55)
    + pen.rod('M53 50a27 27 0 1 0 54 0a27 27 0 1 0-54 0', '#ffcb30', 6)
    + pen.line('M63 46Q66 35 77 33', '#fff', 4);
  rig.pictures([print]) + rig.armature(kFolder, 'Loading_Animation', [240, 140], std.map(printBone, steps) + [
    rig.bone('glass', [80, 50], rig.part([46, 16, 86, 90], glass), z=1) { placedAt: [50, 58] },
  ], {
    Animation1: rig.loop(seconds, { ['print' + step]: stamp(0.3 * step) for step in steps } + {
      glass: { x: rig.keys([0, 1.6, seconds], [0, 140, 0]), y: rig.wave(seconds, 0, 8, 3), rotation: rig.wave(seconds, 8, -10) },
    }),
  });

// Two sparks chase each other round an equipment frame, whose rim glows.
local equipmentLight =
  local seconds = 2.4;
  local lap = [seconds * corner / 4 for corner in std.range(0, 4)];
  local rim = 'M24 12H96Q108 12 108 24V96Q108 108 96 108H24Q12 108 12 96V24Q12 12 24 12z';
  local spark(name) = rig.bone(name, [60, 60], rig.part([44, 44, 32, 32], pen.glow(60, 60, 15, '#ffd75e') + pen.sparkle(60, 60, 15)), z=1);
  local circuit(reach) = {
    x: rig.keys(lap, [-reach, reach, reach, -reach, -reach], 'linear'),
    y: rig.keys(lap, [reach, reach, -reach, -reach, reach], 'linear'),
    scale: rig.wave(seconds, 0.7, 1.15, 4),
  };
  rig.armature(kFolder, 'EquipmentLight_Animation', [120, 120], [
    rig.bone('rim', [60, 60], rig.part([4, 4, 112, 112], pen.line(rim, '#ffc93c40', 13) + pen.line(rim, '#ffd75e90', 7) + pen.line(rim, '#fff6c8', 2.5))),
    spark('firstSpark'),
    spark('secondSpark'),
  ], {
    EquipmentLight_Animation: rig.loop(seconds, { rim: { opacity: rig.wave(seconds, 0.45, 1, 2) }, firstSpark: circuit(47), secondSpark: circuit(-47) }),
  });

// The flash of a blow. Nothing of it shows before or after its movement.
local injured =
  local star = 'M0-46L10-18L38-32L22-6L48 8L18 14L24 42L2 22L-20 44L-17 15L-47 12L-22-6L-36-32L-9-19z';
  local sparks = std.join('', [pen.turned(ray * 60 + 15, 60, 60, pen.line('M60 6V18', '#ffe27a', 5)) for ray in std.range(0, 5)]);
  rig.armature(kFolder, 'Injured_Animation', [120, 120], [
    rig.bone('star', [60, 60], rig.part([10, 10, 100, 100], pen.moved(60, 60, 1, pen.patch(star, '#ff8a2b')) + pen.moved(60, 60, 0.66, pen.patch(star, '#fffbe0'))), opacity=0),
    rig.bone('sparks', [60, 60], rig.part([2, 2, 116, 116], sparks), opacity=0),
  ], {
    Injured: rig.once(0.35, {
      star: { scale: rig.keys([0, 0.12], [0.3, 0.8], 'out'), opacity: rig.keys([0, 0.03, 0.14, 0.28], [0, 1, 1, 0]) },
      sparks: { scale: rig.keys([0.04, 0.35], [0.5, 1.25], 'out'), opacity: rig.keys([0.04, 0.1, 0.35], [0, 1, 0]) },
    }),
  });

rig.all([loading, equipmentLight, injured])
