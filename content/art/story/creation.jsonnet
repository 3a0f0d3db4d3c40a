// The backdrops and controls of role creation.

local pen = import 'animations/pen.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local scenery = import 'scenery.libsonnet';
local colors = svg.colors;

local backdrop(drawing) = svg.document(scenery.size[0], scenery.size[1], drawing);

local choice(face, rim) = svg.document(132, 132, [
  svg.gradient('face', face),
  svg.rect(3, 3, 126, 126, 'url(#face)', 24, svg.stroke(colors.ink, 3)),
  svg.rect(6, 6, 120, 120, 'none', 21, svg.stroke(rim, 3)),
]);

local statIcon(glyph) = svg.document(40, 40, svg.outlined(svg.emoji(glyph, 20, 20, 34), width=1.5));

shapes.inUiFolder({
  'story/dream': backdrop([
    scenery.sky(['#1a1f66', '#4a48b0', '#b48ad8'], 760),
    scenery.stars(700),
    scenery.moon(320, 500, 120),
    svg.place(130, 590, scenery.cloud('#9c8fdc', '#8176c8'), 1.2),
    svg.place(520, 440, scenery.cloud('#8a82d4', '#716bbe')),
    scenery.sea(760, ['#9a8ad8', '#4650b0', '#222a78']),
    scenery.glitter(320, 760, '#fff8dc'),
    svg.tinted([svg.place(90, 772, scenery.island('palms'), 0.7), svg.place(560, 768, scenery.island('spire'), 0.6)], '#3a3488', 0.7),
  ]),

  'story/shore': backdrop([
    scenery.sky(['#4aa8ee', '#a9e0f8', '#fff0c8'], 560),
    scenery.glow(320, 520, 300, '#fffbe0'),
    svg.place(110, 380, scenery.cloud(), 0.8),
    svg.place(540, 340, scenery.cloud(), 0.7),
    svg.place(470, 170, scenery.cloud()),
    scenery.sea(560, ['#8fe3e0', '#2fa8dc', '#2fa8dc', '#2fa8dc']),
    svg.place(520, 570, scenery.island('tree'), 0.45),
    scenery.beach(690),
    svg.place(16, 730, scenery.palm(), 1.7),
    svg.place(634, 720, scenery.palm('#55bd5c'), 1.3, flip=true),
  ]),

  'story/glade': backdrop([
    scenery.sky(['#58b8f2', '#b9e9fb', '#f4fbe0'], 600),
    svg.place(130, 170, scenery.cloud()),
    svg.place(470, 340, scenery.cloud(), 0.7),
    scenery.meadow(590, scenery.day),
    scenery.flowers(680),
    svg.place(10, 660, [scenery.tree(scenery.day), scenery.blossoms], 0.55),
    svg.place(640, 650, [scenery.tree(scenery.day), scenery.blossoms], 0.48),
  ]),

  'story/pedestal': svg.document(400, 110, [
    svg.ellipse(200, 74, 196, 34, '#000', { opacity: 0.16 }),
    pen.shape('M24 42V62A176 38 0 0 0 376 62V42z', '#b9a68c', 3),
    pen.oval(200, 42, 176, 38, '#f3e8d0', 3),
    svg.ellipse(200, 42, 146, 28, 'none', svg.stroke(colors.trim, 4) + { 'stroke-dasharray': '22 14' }),
  ]),

  'story/light': svg.document(360, 360, [
    svg.place(180, 180, scenery.rays('#fffbe0'), 0.6),
    scenery.glow(180, 180, 130, '#fff6c8'),
  ]),

  Item_Player_Bg: choice([colors.wood, colors.woodDark], '#8a6a48'),
  Item_Player_Bg_Light: choice(['#fff3b8', colors.goldDark], '#fff'),

  // Attack, defence, life and agility.
  public_059: statIcon('⚔'),
  public_060: statIcon('🛡'),
  public_061: statIcon('❤'),
  public_062: statIcon('⚡'),
})
