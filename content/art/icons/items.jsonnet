// The icons of tables/items.libsonnet, by id.
local svg = import 'art/svg.libsonnet';
local icon = import 'icon.libsonnet';
local things = import 'things.libsonnet';

local shades = icon.shades;
local emoji = icon.emoji;
local badge(glyph) = emoji(glyph, 40, 72, 72);

local drawings = {
  '30001': things.crystal(shades.blue),
  '30003': things.rune(shades.green, '地'),
  '30004': things.rune(shades.blue, '水'),
  '30005': things.rune(shades.red, '炎'),
  '30006': things.rune(shades.gold, '风'),
  '30007': things.rainbowStone,
  '30171': emoji('🍗', 68),
  '30172': emoji('🍖'),
  '30173': emoji('🥩'),
  '30174': [emoji('🥓'), icon.sparkles()],
  '30175': [emoji('🍲'), icon.sparkles()],
  '30176': things.magatama(shades.green),
  '30177': things.magatama(shades.blue),
  '30178': things.magatama(shades.red),
  '30179': things.magatama(shades.gold),
  '30200': emoji('🔥'),
  '30201': things.coin(shades.gold, emoji('🍀', 46)),
  '30202': [icon.halo('#ffcb3d'), things.crystal(shades.orange)],
  '30203': things.wings(shades.silver, icon.jewel(48, 66, 11, shades.blue)),
  '30204': things.wings(shades.green, emoji('💗', 32, 48, 66)),
  '30205': emoji('🧨'),
  '30206': emoji('🏮'),
  '30207': [things.egg(shades.silver, '#eef3fa'), icon.sparkles()],
  '30208': [things.egg(shades.gold, '#ffe98a'), icon.sparkles()],
  '30209': [things.wings(shades.gold, icon.jewel(48, 66, 11, shades.red)), icon.sparkle(48, 26, 10)],
  '30210': icon.medal(shades.teal, emoji('🛖', 48)),
  '30211': [emoji('🧚‍♀️', 70, 48, 40, saturation=0.1), icon.shape('M26 74H70L76 89H20Z', shades.silver)],
  '30251': emoji('🌹'),
  '30252': emoji('💖'),
  '30253': emoji('🥟'),
  '30254': emoji('🧧'),
  '30255': emoji('🪁'),
  '30256': emoji('🌿'),
  '30257': things.riceDumpling,
  '30258': [emoji('🛶', 76, 52, 52), emoji('🐲', 42, 24, 36)],
  '30259': emoji('🎃'),
  '30260': emoji('🍬'),
  '30261': things.stocking,
  '30262': things.santaHat,
  '30263': emoji('🎈'),
  '30264': emoji('🎂'),
  '30265': emoji('🥮'),
  '30301': [icon.halo('#b070ff'), emoji('🔥', 80, hue=250), emoji('🐾', 32, 48, 62, brightness=3)],
  '30302': things.piece(shades.cream, emoji('🐎', 48, 42, 56)),
  '30303': [things.egg(['#d8d8e4', '#a0a0b8', '#666680'], '#8484a0'), emoji('💤', 38, 73, 24)],
  '30304': things.egg(shades.cream, '#7cd070'),
  '30305': things.egg(shades.blue, '#e4f6ff'),
  '30306': [icon.halo('#ffcb3d'), things.egg(shades.violet, '#ffd055'), icon.sparkles()],
  '30307': things.coal,
  '30308': emoji('📣'),
  '30309': things.talisman('传'),
  '30310': [icon.halo('#b070ff'), emoji('🔮')],
  '30311': [emoji('🎁'), badge('🥚')],
  '30312': [emoji('🎁', hue=170), icon.inset(things.crystal(shades.blue), 72, 72, 0.5)],
  '30313': things.coin(shades.pink, svg.text('活', 48, 48, 38, outline=shades.pink[2])),
  '30315': emoji('🚩'),
  '30316': emoji('⭐'),
  '30317': [icon.halo('#fff3b0'), emoji('🧵', hue=190, brightness=1.5), icon.sparkles()],
  '30318': [things.chest(shades.gold, shades.orange), icon.sparkles()],
  '30319': things.key(shades.gold),
  '30320': [icon.halo('#45cdbd'), emoji('🦴'), icon.sparkles()],
  '30321': [icon.halo('#8fa8ff'), things.meteorite],
  '30322': [icon.halo('#bfe8ff'), emoji('💧'), icon.sparkles()],
  '30323': things.chest(shades.silver, shades.blue),
  '30324': things.key(shades.silver),
};

local kFolder = 'VAXO_ALL/icons/items/';

// Pet pieces show their pet, and are in pet_items.jsonnet.
{
  [kFolder + item.icon]: icon.picture(drawings[std.toString(item.id)])
  for item in import 'tables/items.libsonnet'
  if !('pet' in item)
} + {
  // Stands in for any item without a picture.
  [kFolder + 'Chest_LevelUp.png']: icon.picture(things.chest(shades.brown, shades.gold)),
}
