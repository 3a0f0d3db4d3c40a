// Turns a species into bones, with one skin for each of its creatures.
local actions = import 'actions.libsonnet';
local figures = import 'figures.libsonnet';
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';
local species = import 'species.libsonnet';

local kFeet = [150, 278];
// The battle screen, where pets are seen most, shows them at little more than half their size.
local kDensity = 0.8;

local wave(from, to, cycles) = rig.wave(actions.idleSeconds, from, to, cycles);
local swing(back, forth) = { rotation: rig.keys([0, 0.24, 0.4, 0.7], [0, back, forth, 0]) };
local flinch(angle) = { rotation: rig.keys([0, 0.08, 0.4], [0, angle, 0]) };

/// What a limb does in each action.
local motions = {
  sway: { idle: { rotation: wave(-5, 6, 2) }, attack: swing(12, -16), hurt: flinch(18) },
  wave: { idle: { rotation: wave(-8, 16, 2) }, attack: swing(-20, 40), hurt: flinch(45) },
  nod: { idle: { rotation: wave(-1.5, 2, 1) }, hurt: flinch(-9) },
  bite: { idle: { rotation: wave(-2, 3, 2) }, attack: swing(-18, 14), hurt: flinch(-14), trans: swing(-35, -35), fire: swing(-22, 8) },
  strike: { idle: { rotation: wave(1.5, -2.5, 2) }, attack: swing(-22, 26), fire: swing(-22, 14) },
  nearWing: { idle: { rotation: wave(6, -14, 3) }, attack: swing(18, -30), hurt: flinch(22) },
  farWing: { idle: { rotation: wave(30, 12, 3) }, attack: swing(36, -12), hurt: flinch(40) },
  flutter: { idle: { scaleX: wave(1, 0.8, 5) }, attack: { scaleX: rig.wave(0.7, 1, 0.7, 2) } },
  pulse: { idle: { scale: wave(0.96, 1.05, 3) } },
};

/// `creatures` are the skins, which are the species' own templates unless given.
function(name, creatures=figures.skins(name))
  // Locals are computed once and fields at every use, so the drawings are kept outside the objects.
  local kind = species[name];
  local folder = 'animation/pets/' + figures.petArmature(name) + '/';
  local withParts(limb) =
    local partOf(skin) =
      local markup = limb.draw(creatures[skin]);
      if markup != null then rig.shared(folder + limb.name + '_' + skin + '.png', rig.part(limb.rect, markup, kDensity));
    local parts = std.makeArray(std.length(creatures), partOf);
    limb { parts: parts };
  local limbs = [limb for limb in std.map(withParts, kind.limbs) if [part for part in limb.parts if part != null] != []];
  {
    skins: creatures,
    back: kind.back,
    pictures: rig.pictures([part for limb in limbs for part in limb.parts if part != null]),

    bones: actions.bones(kFeet, kind.size, kind.gait) + [
      rig.bone(limb.name, limb.at, limb.parts, limb.parent, limb.z, scale=if limb.name == 'body' then std.get(kind, 'scale', 1) else 1)
      for limb in limbs
    ],

    /// The five movements, with a rider's tracks if there is one.
    movements(rider={}):: actions.movements(kind.size, kind.gait, {
      [action]: std.get(rider, action, {})
                + { [limb.name]: motions[limb.motion][action] for limb in limbs if limb.motion != null && action in motions[limb.motion] }
      for action in ['idle', 'attack', 'hurt', 'trans', 'fire']
    }),

    /// One skin at rest, filling a square picture.
    icon(skin, size)::
      local parts = [limb.parts[skin] for limb in std.sort(limbs, function(limb) limb.z) if limb.parts[skin] != null];
      local low(axis) = std.foldl(std.min, [part.rect[axis] for part in parts], 300);
      local high(axis) = std.foldl(std.max, [part.rect[axis] + part.rect[axis + 2] for part in parts], 0);
      local side = std.max(high(0) - low(0), high(1) - low(1));
      local start(axis) = (low(axis) + high(axis) - side) / 2;
      // Icons lie on dark panels, where a dark coat needs some light behind it.
      local light = pen.glow(start(0) + side / 2, start(1) + side / 2, side / 2, '#fff4dc', 0.4);
      // The half point keeps rounding from making the picture a point larger.
      rig.document(rig.part([start(0), start(1), side, side], [light] + [part.markup for part in parts], (size - 0.5) / side)),
  }
