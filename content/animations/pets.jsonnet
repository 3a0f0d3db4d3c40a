// Every pet's figure, and the wolves' super form.
local creatureRig = import 'creature_rig.libsonnet';
local figures = import 'figures.libsonnet';
local rig = import 'rig.libsonnet';

local files(species, skins) =
  local figure = creatureRig(species, skins);
  figure.pictures + rig.armature('animation/pets/', figures.petArmature(species), [300, 300], figure.bones, figure.movements());

rig.all([files('superwolf', figures.skins('wolf'))] + [files(species, figures.skins(species)) for species in figures.species])
