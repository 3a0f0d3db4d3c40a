// The icons of riding permits and pet pieces, each of which shows its pet.
local creatureRig = import 'animations/creature_rig.libsonnet';
local figures = import 'animations/figures.libsonnet';
local svg = import 'art/svg.libsonnet';
local icon = import 'icon.libsonnet';
local things = import 'things.libsonnet';

local kFolder = 'VAXO_ALL/icons/items/';

local rigs = std.map(creatureRig, figures.species);

local portrait(id, x, y, size) = [
  svg.place(x - size / 2, y - size / 2, rig.icon(skin, size))
  for rig in rigs
  for skin in std.range(0, std.length(rig.skins) - 1)
  if rig.skins[skin].id == id
];

local seal = [icon.ball(77, 74, 15, icon.shades.red), svg.text('骑', 77, 74, 18, outline=null)];

{
  [kFolder + permit.icon]: icon.picture([things.scroll(portrait(permit.pet.id, 48, 47, 64)), seal])
  for permit in import 'tables/permits.libsonnet'
} + {
  [kFolder + item.icon]: icon.picture(things.piece(icon.shades.teal, portrait(item.pet, 42, 56, 58)))
  for item in import 'tables/items.libsonnet'
  if 'pet' in item
}
