// One icon for each piece of tables/equipment.libsonnet: its kind's drawing in its material's colours.
local gear = import 'gear.libsonnet';
local icon = import 'icon.libsonnet';

local shades = icon.shades;
local look(main, trim, gem) = { main: main, trim: trim, gem: gem };

local kLooks = {
  wood: look(['#f0c88c', '#cf9550', '#8c5a28'], shades.brown, shades.green),
  stone: look(['#c8c4bc', '#8f8b86', '#57534f'], shades.brown, shades.orange),
  bone: look(shades.cream, shades.brown, shades.red),
  bronze: look(['#b8dcb8', '#64a088', '#386458'], shades.orange, shades.teal),
  iron: look(['#d0dcec', '#8496b0', '#46546c'], shades.silver, shades.blue),
  jade: look(shades.green, shades.cream, shades.teal),
  silver: look(shades.silver, shades.blue, shades.teal),
  amethyst: look(shades.violet, shades.silver, shades.pink),
  gold: look(shades.gold, shades.orange, shades.red),
  coral: look(shades.pink, shades.cream, shades.teal),
  ice: look(['#f4feff', '#9fe4fa', '#4aa4dc'], shades.silver, shades.blue),
  lava: look(shades.red, shades.orange, shades.gold),
  thunder: look(shades.violet, shades.gold, shades.blue),
  dragon: look(shades.teal, shades.gold, shades.red),
  star: look(shades.blue, shades.silver, shades.gold),
  holy: look(shades.silver, shades.gold, shades.teal),
  bright: look(shades.gold, shades.cream, shades.blue),
  dark: look(shades.night, shades.red, shades.violet),
};
local kSuitHalos = [null, '#8ff5e4', '#ffe98a', '#c060ff'];

local draw(kind, material) = icon.picture([
  if material.suit > 0 then icon.halo(kSuitHalos[material.suit]),
  gear[kind.shape](kLooks[material.key] { grade: material.grade }),
  if material.level == 140 then icon.sparkle(12, 80, 8) + icon.sparkle(86, 70, 6),
]);

{
  ['VAXO_ALL/icons/equipment/' + piece.icon]: draw(piece.kind, piece.material)
  for piece in import 'tables/equipment.libsonnet'
}
