// A pet's icon is its figure at rest.
local creatureRig = import 'animations/creature_rig.libsonnet';
local figures = import 'animations/figures.libsonnet';

local kSize = 96;

{
  ['VAXO_ALL/icons/pets/' + figure.skins[skin].id + '.png']: figure.icon(skin, kSize)
  for figure in std.map(creatureRig, figures.species)
  for skin in std.range(0, std.length(figure.skins) - 1)
}
