// The hall of a hundred opponents: a tower with a storey for every ten floors, in its highland.
local land = import 'art/islands/scenery.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors, faint = land.faint;
local inked = svg.stroke(colors.ink, 2);

local storeyHeight = 38;

local lantern = [svg.line('M0 0V5', colors.ink, 1.5), svg.ellipse(0, 10, 4.5, 6, '#ff6a4a', svg.stroke('#ffd055', 1))];

// With its floor at the origin.
local storey(index) =
  local half = 86 - 5.5 * index;
  local eave = half + 28;
  [
    svg.rect(-half, -28, 2 * half, 28, '#fbeed2', 0, inked),
    [svg.rect(side * (half - 4) - 3, -27, 6, 26, '#c8402f') for side in [-1, 1]],
    [svg.rect(side * (half + 12) / 2 - 5, -17, 10, 13, '#ffcf5e', 2, svg.stroke('#8a3a24', 2)) for side in [-1, 1] if index < 8],
    svg.text(10 * (index + 1), 0, -11, 20, '#8a2a1c', outline=null),
    [svg.place(side * (eave - 6), -28, lantern) for side in [-1, 1]],
    svg.path(
      'M' + -eave + '-34Q' + -half + '-30 ' + (8 - half) + '-41H' + (half - 8) + 'Q' + half + '-30 ' + eave + '-34q-6 11-22 11H' +
      (22 - eave) + 'q-16 0-22-11Z',
      'url(#tiles)',
      inked,
    ),
    svg.line('M' + (20 - eave) + '-26H' + (eave - 20), colors.gold, 1.5),
  ];

local tower = svg.document(260, 470, [
  svg.gradient('tiles', ['#3fb0a8', '#1c6f70']),
  svg.ellipse(130, 456, 128, 13, '#000', faint(0.2)),
  svg.path('M14 458L26 430H234L246 458Z', '#b8b0a4', inked),
  svg.line('M22 444H238M56 431v13M204 431v13M76 444v13M184 444v13', '#8a8278', 1.5),
  svg.path('M96 462L104 430H156L164 462Z', '#e2dbcd', inked),
  svg.line('M102 441H158M99 451H161', '#8a8278', 2),
  [svg.place(130, 430 - storeyHeight * i, storey(i)) for i in std.range(0, 9)],
  svg.path('M98 50Q122 44 130 24Q138 44 162 50Z', 'url(#tiles)', inked),
  land.glow(130, 18, 24, 18, '#fff3b0'),
  svg.star(130, 17, 14, 7, colors.gold, more=inked),
]);

local blossom = land.tree('#ffb3c8', '#ee8fb0', '#ffe0ea');

local highland = svg.document(640, 1386, [
  svg.gradient('sky', ['#5a9fe8', '#a9d8f7', '#ffe6c4']),
  svg.gradient('grass', ['#96d46c', '#4f9f52']),
  svg.rect(0, 0, 640, 1386, '#ffe6c4'),
  svg.rect(0, 0, 640, 760, 'url(#sky)'),
  land.glow(190, 420, 240, 240, '#fff6d0'),
  land.plant(land.cloud(), [[90, 250, 1], [520, 190, -1.2], [350, 380, 0.7], [20, 470, 0.8]]),
  land.plant(land.bird('#3d5f8a'), [[300, 230, 1], [336, 250, 0.7], [270, 262, 0.6]]),
  land.plant(land.mountain('#a5bfe0', '#8aa6d0', '#fff'), [[60, 760, 1.5], [560, 760, 2], [330, 760, -1.3]]),
  land.plant(land.cloud('#fff', '#f6e6e0'), [[40, 750, 1.3], [300, 760, -1.5], [560, 750, 1.4]]),
  svg.path('M0 760Q160 716 340 752T640 740V1386H0Z', 'url(#grass)'),
  svg.path('M152 776Q130 900 230 960T250 1386H470Q480 1020 330 940T216 776Z', '#ead7a8'),
  land.scatter(5, 46, [0, 800, 640, 480], function(x, y, chance)
    svg.place(x, y, if chance < 0.5 then land.tuft('#4a9a48') else land.flower('#ffe0ea'))),
  land.plant(blossom, [[28, 790, 0.8], [330, 790, -0.7], [60, 1010, 1.15], [580, 1000, -1.2]]),
  land.plant(land.rock('#d5d0c6', '#a39c93'), [[470, 930, 0.8], [150, 990, 0.6]]),
]);

shapes.inUiFolder({
  'arena/tower': tower,
  'arena/highland': highland,
  'arena/marker': svg.document(72, 56, [
    shapes.face('gold'),
    svg.path('M14 2H42Q54 2 54 14V18L70 28L54 38V42Q54 54 42 54H14Q2 54 2 42V14Q2 2 14 2Z', 'url(#face)', inked),
  ]),
})
