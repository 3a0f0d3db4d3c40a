// The mounts with their riders. Their pictures are those of the pets and the role looks.
local actions = import 'actions.libsonnet';
local creatureRig = import 'creature_rig.libsonnet';
local figures = import 'figures.libsonnet';
local looks = import 'looks.libsonnet';
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kFolder = 'animation/roles/';
local kRidingBox = [300, 310];

local saddle = rig.shared('animation/roles/parts/saddle.png', rig.part(
  [-32, -10, 64, 50],
  pen.shape('M-28-4Q0 2 28-6L26 28Q0 42-26 28z', '#c8382e') + pen.line('M-21 24Q0 34 21 24', '#ffcb45', 3.5)
));
local riderTracks = looks.limbTracks(actions.idleSeconds);

// The rider straddles the mount: the near leg hangs over the saddle and the far one is behind the body.
local rider(back) = [rig.bone('saddle', [0, 0], saddle, 'body', z=2) { placedAt: back }] + looks.bones(looks.skins, 'body', {
  hips: { placedAt: [back[0], back[1] - 3], scale: 0.84 },
  nearLeg: { rotation: -28, placedAt: [97, 153] },
  farLeg: { rotation: -50, z: -1 },
});

local mount(species) =
  local figure = creatureRig(species);
  rig.armature(kFolder, figures.ridingArmature(species), kRidingBox, figure.bones + rider(figure.back), figure.movements(riderTracks));

// The story shows the light king as a riding figure. He has no rider's bones, so he stands alone in any rider's skin.
local king =
  local figure = creatureRig('king');
  rig.armature(kFolder, figures.ridingArmature('king'), [300, 300], figure.bones, figure.movements());

local isRidden(species) = [creature for creature in figures.skins(species) if creature.rideable] != [];

rig.all([rig.pictures([saddle]), king] + [mount(species) for species in figures.species if isRidden(species)])
