// Small signs, which layouts ask for by key: ui.icon('coin').

local svg = import 'art/svg.libsonnet';
local shapes = import 'shapes.libsonnet';
local colors = svg.colors;

local glyphs = {
  diamond: '💎',
  honor: '🏅',
  fire: '🔥',
  ticket: '🎟️',
  lock: '🔒',
  gift: '🎁',
  mail: '✉️',
  trophy: '🏆',
  notice: '📢',
  settings: '⚙️',
  clock: '⏰',
  power: '⚔️',
  health: '❤️',
  attack: '🗡️',
  defence: '🛡️',
  speed: '👟',
  bag: '🎒',
  pet: '🐾',
  book: '📖',
  map: '🗺️',
  chat: '💬',
  crown: '👑',
  search: '🔍',
};

local inked = svg.stroke(colors.ink, 3);
local star(tone) = [shapes.face(tone), svg.star(32, 34, 30, 15, 'url(#face)', more=inked)];

local drawings = {
  coin: [
    shapes.face('gold'),
    svg.circle(32, 32, 28, 'url(#face)', inked),
    svg.circle(32, 32, 20, 'none', svg.stroke('#b8700f', 3)),
    svg.text('石', 32, 32, 26, '#8a4d08', outline=null),
    svg.line('M13 24A21 21 0 0 1 25 12', '#fff', 3, { opacity: 0.7 }),
  ],
  exp: [shapes.face('green'), svg.star(32, 32, 30, 24, 'url(#face)', 8, inked), svg.text('EXP', 32, 32, 22)],
  star: star('gold'),
  star_empty: star('wood'),
  arrow: [shapes.face('gold'), svg.path('M5 23H32V9L60 32L32 55V41H5Z', 'url(#face)', inked)],
  rise: [shapes.face('green'), svg.path('M23 59V32H9L32 4L55 32H41V59Z', 'url(#face)', inked)],
  fall: [shapes.face('red'), svg.path('M23 5V32H9L32 60L55 32H41V5Z', 'url(#face)', inked)],
  tick: [svg.line('M11 34L26 49L54 15', colors.ink, 15), svg.line('M11 34L26 49L54 15', colors.good, 9)],
  add: svg.line('M14 32H50M32 14V50', colors.quiet, 9),
} + { [key]: svg.emoji(glyphs[key], 32, 32, 62) for key in std.objectFields(glyphs) };

shapes.inKitFolder({ ['icon_' + key]: svg.document(64, 64, drawings[key]) for key in std.objectFields(drawings) })
