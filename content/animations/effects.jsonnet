// The small animations that several screens share.
local looks = import 'looks.libsonnet';
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kFolder = 'animation/other/';

// A young hunter runs on the spot.
local loading =
  local seconds = 0.6;
  local swing(from, to) = { rotation: rig.wave(seconds, from, to) };
  local puff(name, x) = rig.bone(name, [x, 184], rig.part([x - 12, 172, 24, 24], pen.spot(x, 184, 11, 10, '#fff4dc')), z=-1);
  local drift(start) = {
    x: rig.keys([start, start + 0.3], [0, -34], 'out'),
    scale: rig.keys([start, start + 0.3], [0.5, 1.2], 'out'),
    opacity: rig.keys([start, start + 0.04, start + 0.3], [0, 0.9, 0]),
  };
  rig.armature(kFolder, 'Loading_Animation', [160, 160], [
    rig.bone('stage', [100, 192], scale=0.76) { placedAt: [76, 154] },
    rig.bone('shadow', [100, 190], rig.part([58, 181, 84, 18], pen.spot(100, 190, 41, 8, '#000', 0.3)), 'stage', z=-2),
    rig.bone('runner', [100, 192], parent='stage', rotation=6),
    puff('firstPuff', 72) { parent: 'stage' },
    puff('secondPuff', 76) { parent: 'stage' },
  ] + looks.bones([0], 'runner'), {
    Animation1: rig.loop(seconds, {
      runner: { y: rig.wave(seconds, 9, 0, 2) },
      shadow: { scale: rig.wave(seconds, 0.85, 1, 2) },
      firstPuff: drift(0),
      secondPuff: drift(0.3),
      nearLeg_player: swing(-45, 45),
      farLeg_player: swing(45, -45),
      nearArm_player: swing(45, -40),
      weaponArm_player: swing(-16, 14),
      hair_player: { rotation: rig.wave(seconds, -4, 4, 2) },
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
      star: { scale: rig.keys([0, 0.12], [0.3, 1], 'out'), opacity: rig.keys([0, 0.03, 0.14, 0.28], [0, 1, 1, 0]) },
      sparks: { scale: rig.keys([0.04, 0.35], [0.5, 1.25], 'out'), opacity: rig.keys([0.04, 0.1, 0.35], [0, 1, 0]) },
    }),
  });

rig.all([loading, equipmentLight, injured])
