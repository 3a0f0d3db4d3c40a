// The role looks on foot, and their portraits.
local actions = import 'actions.libsonnet';
local figures = import 'figures.libsonnet';
local looks = import 'looks.libsonnet';
local rig = import 'rig.libsonnet';

local kSize = 140;
local limbs = looks.limbTracks(actions.idleSeconds) { attack+: looks.strideTracks };

rig.all([actions.pictures, looks.pictures] + [
  local id = std.toString(looks.firstLook + skin);
  rig.armature(
    'animation/roles/',
    figures.roles[id].normal,
    [200, 200],
    actions.bones([100, 192], kSize, 'stand') + looks.bones([skin], 'root'),
    actions.movements(kSize, 'stand', limbs),
  ) { ['VAXO_ALL/UI_RE/Role_Icon_' + id + '.png']: looks.portrait(skin) }
  for skin in looks.skins
])
