// The hub's buildings, one for each feature. Their name boards cover the middle below y = 136.

local pen = import 'animations/pen.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local scenery = import 'scenery.libsonnet';
local sites = import 'sites.libsonnet';

local stone = scenery.stone;
local wood = scenery.wood;
local doorway = '#40261a';
local middle = sites.buildingWidth / 2;
local both(body) = pen.mirrored(middle, svg.group(body));
local ground(rx) = pen.spot(middle + 3, 137, rx, 18, '#1d4a26', 0.28);

// A furnace dug into a small volcano.
local forge = [
  ground(86),
  [pen.spot(puff[0], puff[1], puff[2], puff[2] * 0.8, '#f3ece6', 0.92) for puff in [[94, 28, 13], [108, 17, 12], [126, 12, 10], [143, 12, 6]]],
  svg.gradient('slope', ['#a8735a', '#6f4a40'], across=true),
  pen.shape('M10 136Q46 104 64 42Q90 32 116 42Q136 104 174 136Q92 156 10 136Z', 'url(#slope)'),
  pen.patch('M114 46Q134 106 170 135L132 142Q124 90 104 50Z', '#4d3030', 0.35),
  pen.line('M50 98l-12 24M58 104l-4 12M134 104l10 18', '#553632', 2),
  svg.gradient('lava', ['#ffd23e', '#ff5a24']),
  pen.shape('M64 42Q90 32 116 42L122 62Q124 76 116 74Q112 72 110 60Q104 54 101 64Q96 72 92 62Q86 54 81 64L76 84Q68 92 67 80L69 62Q60 70 59 58Z', 'url(#lava)', 2.2),
  pen.oval(90, 42, 24, 6, '#fff08a', 2),
  pen.shape('M60 144V118C60 82 124 82 124 118V144Z', stone.mid),
  pen.line('M60 120h12M112 120h12M67 101l10 8M117 101l-10 8M84 92l2 11M100 92l-2 11', stone.dark, 2),
  pen.shape('M72 144V120C72 97 112 97 112 120V144Z', '#7a1f12', 2.2),
  scenery.flame(92, 140, 1.35),
  pen.shape('M140 146l3-16h22l3 16Z', wood.mid, 2.2),
  pen.shape('M132 114h46q-2 8-14 9l3 8h-26l3-8q-10-1-12-9Z', '#7f8c9c', 2.2),
  pen.line('M138 117h32', '#d5dfea', 2),
  pen.rod('M160 108l14-18', wood.light, 2.5),
  pen.shape('M164 85l6-6l12 11l-6 7Z', '#aab6c4', 2),
  pen.shape('M16 142l-4-20l8-9l8 11l-2 18Z', '#63d6f0', 2),
  pen.shape('M26 144l2-16l9-6l3 10l-5 13Z', '#b3f0ff', 2),
  pen.sparkle(52, 36, 6, '#ffd23e'),
  pen.sparkle(134, 46, 5, '#ffb02e'),
];

// A ring of standing stone with a whirl of light in it.
local altar = [
  ground(82),
  pen.glow(92, 68, 68, '#c9f7ff', 0.9),
  pen.shape('M16 128v10C30 158 154 158 168 138v-10Z', stone.dark),
  pen.oval(92, 128, 76, 15, stone.mid),
  pen.shape('M38 116v8C50 138 134 138 146 124v-8Z', stone.dark, 2.2),
  pen.oval(92, 116, 54, 10, stone.light, 2.2),
  svg.radial('whirl', ['#ffffff', '#8ff0ff', '#7b6cf0']),
  pen.oval(92, 68, 51, 51, stone.mid),
  pen.line('M50 50A46 46 0 0 1 100 23', stone.light, 5),
  pen.oval(92, 68, 36, 36, 'url(#whirl)'),
  pen.line('M92 68c6-6 13 4 6 11c-10 9-24-2-19-15c6-15 29-14 35 2', '#fff', 3.5),
  [
    pen.turned(degrees, 92, 68, pen.line('M92 18V31', stone.dark, 2) + pen.turned(22.5, 92, 68, pen.shape('M92 20l4 4.5l-4 4.5l-4-4.5Z', '#5fe6f0', 1.2)))
    for degrees in std.map(function(i) 45 * i, std.range(0, 7))
  ],
  pen.shape('M92 2l11 13l-11 15l-11-15Z', '#ffd23e', 2.2),
  pen.patch('M92 6l-7 9l7 3Z', '#fff8c9'),
  both([
    pen.shape('M16 132l2-40l8-6l10 6l2 42Q26 138 16 132Z', stone.mid, 2.2),
    pen.line('M27 100v22M22 106l5 5l5-5', '#2fb9cf', 2.2),
    scenery.flame(27, 86, 0.9, ['#48b8ff', '#dcfbff']),
  ]),
  pen.sparkle(30, 36, 8),
  pen.sparkle(156, 28, 7),
];

// A tower of three storeys.
local storey(y, half, height) = svg.place(middle, y, [
  svg.rect(-half, -height, 2 * half, height, '#fbe7bd', 0, svg.stroke(pen.ink, 2.4)),
  [svg.rect(x - 3, -height, 6, height, '#d2452f', 0, svg.stroke(pen.ink, 1.6)) for x in [-half + 2, half - 2]],
  [svg.rect(x - 4, -height + 9, 8, 9, doorway, 2) for x in [-half / 2, 0, half / 2]],
  local eave = half + 22;
  local ridge = half - 10;
  svg.place(0, -height + 4, [
    pen.shape('M' + -eave + '-10Q' + -half + '-6 ' + -ridge + '-22H' + ridge + 'Q' + half + '-6 ' + eave + '-10Q' + (eave - 2) + ' 2 ' + half + ' 2H' + -half + 'Q' + (2 - eave) + ' 2 ' + -eave + '-10Z', 'url(#tiles)'),
    [pen.line('M' + i * ridge / 3 + '-18L' + i * half / 2.6 + '-2', '#1c6f78', 1.5) for i in std.range(-2, 2)],
    [pen.oval(x, -11, 3, 3, '#ffd23e', 1.5) for x in [-eave, eave]],
  ]),
]);
local dojo = [
  ground(80),
  svg.gradient('tiles', ['#5fd6cc', '#23929a']),
  pen.shape('M24 146l6-16H154l6 16Q92 154 24 146Z', stone.mid),
  storey(132, 48, 34),
  storey(86, 35, 24),
  storey(50, 23, 22),
  pen.oval(92, 9, 5, 6, '#ffd23e', 2),
  pen.shape('M78 134V118Q92 100 106 118V134Z', doorway, 2.2),
  both([pen.line('M30 100v8'), pen.oval(30, 115, 7, 8.5, '#ff5a3c', 2), pen.spot(29, 114, 2.5, 5, '#ffe08a')]),
];

// A ring of sharpened logs behind a gate of tusks.
local log(degrees, height, fill) =
  local angle = degrees * 3.14159265 / 180;
  svg.place(middle + 76 * std.cos(angle), 112 + 31 * std.sin(angle), [
    pen.shape('M-6.5 0V' + -height + 'l6.5-9l6.5 9V0Q0 4-6.5 0Z', fill, 2),
    pen.line('M-5 ' + (9 - height) + 'h10', '#f3dc9a', 2.5),
  ]);
local sword = [pen.shape('M88 78V28l4-9l4 9V78Z', '#eaf2fa', 2), pen.rod('M82 74h20M92 76v10', '#ffc83a', 2.5)];
local arena = [
  ground(88),
  scenery.pennant(38, 76, 46, '#f0453a', flip=true),
  scenery.pennant(146, 76, 46, '#3f9df2'),
  pen.oval(92, 106, 76, 34, '#f5d890'),
  [both(log(degrees, 26, wood.dark)) for degrees in [265, 255, 245, 234, 222, 208, 192]],
  svg.ellipse(92, 104, 44, 13, 'none', svg.stroke('#d9ab5a', 3)),
  [both(log(degrees, 26, if degrees % 2 == 0 then wood.mid else wood.light)) for degrees in [174, 155, 140, 129, 118]],
  pen.shape('M68 146V112Q92 88 116 112V146Z', doorway),
  both(scenery.tusk(68, 146, 1.4)),
  [pen.turned(degrees, 92, 58, svg.group(sword)) for degrees in [-42, 42]],
  pen.shape('M92 42q10 6 20 5c1 22-6 34-20 42c-14-8-21-20-20-42q10 1 20-5Z', '#e8432f'),
  pen.patch('M92 45q9 5 18 4c0 20-6 30-18 37Z', '#8f2018', 0.3),
  svg.star(92, 64, 12, 5.5, '#ffd84a', more=svg.stroke(pen.ink, 1.5)),
];

// The family's thatched lodge, with its totem.
local lodge = [
  ground(84),
  pen.shape('M36 96V136Q92 156 148 136V96Z', '#eebb7c'),
  pen.patch('M37 97H147V116Q92 130 37 116Z', '#8a4d20', 0.3),
  pen.line('M40 130l7-6l7 9l7-6l6 9M144 130l-7-6l-7 9l-7-6l-6 9', '#c8502e', 2.5),
  pen.shape('M76 146V124Q92 104 108 124V146Z', doorway),
  pen.glow(92, 136, 15, '#ffc857'),
  pen.rod('M98 32L80 8M86 32l18-24M92 30V5', wood.mid, 2.5),
  svg.gradient('thatch', ['#ffe08a', '#e0a23c'], across=true),
  pen.shape('M54 60L16 102l13-1l2 9l13-4l6 9l12-6l10 8l10-6l10 7l10-7l10 6l10-8l12 6l6-9l13 4l2-9l13 1L130 60Z', 'url(#thatch)'),
  pen.line('M54 82l-12 16M70 88l-6 14M92 90v16M114 88l6 14M130 82l12 16', '#b9782a', 2),
  pen.shape('M92 22Q70 40 42 72l12-1l4 8l11-4l8 8l8-5l7 6l7-6l8 5l8-8l11 4l4-8l12 1Q114 40 92 22Z', 'url(#thatch)'),
  pen.line('M78 50L66 66M92 52v18M106 50l12 16', '#b9782a', 2),
  pen.rod('M79 36q13 7 26 0', '#d2452f', 3),
  both(pen.shape('M84 96Q64 96 62 76Q72 88 86 86Z', scenery.bone, 2)),
  pen.shape('M80 86Q92 78 104 86L99 106Q92 111 85 106Z', scenery.bone, 2),
  both(pen.spot(87, 94, 2.5, 3, pen.ink)),
  pen.shape('M146 98l-4-12l14 5h14l12-5l-4 12l-8 4h-16Z', '#4cc5bd', 2),
  [
    [svg.rect(153, face.y, 20, 20, face.fill, 4, svg.stroke(pen.ink, 2)), svg.place(163, face.y, pen.line('M-4 6v2M4 6v2M-4 14h8'))]
    for face in [{ y: 124, fill: '#ffcb30' }, { y: 104, fill: '#58a6f0' }, { y: 84, fill: '#f2552c' }]
  ],
  scenery.torch(20, 144, 20),
];

// A stall under a striped awning.
local stripe(i) =
  local top = 40 + 104 / 7 * i;
  local low = 15 + 22 * i;
  pen.shape('M' + top + ' 38h' + 104 / 7 + 'L' + (low + 22) + ' 72c0 16-22 16-22 0Z', if i % 2 == 0 then '#f0553f' else '#fff4dc', 2);
local market = [
  ground(84),
  svg.rect(34, 66, 116, 56, '#6b4226', 0, svg.stroke(pen.ink, 2.4)),
  both(pen.rod('M32 70V142', wood.light, 5)),
  [pen.oval(at[0], at[1], 7, 7, '#ff5d4d', 1.8) for at in [[54, 98], [47, 108], [61, 108]]],
  pen.shape('M86 88h10v7c13 6 10 19-5 19s-18-13-5-19Z', '#a06af0', 2),
  pen.spot(86, 102, 2.5, 4, '#fff', 0.7),
  pen.shape('M114 94h22l7 8l-18 14l-18-14Z', '#6fdcff', 2),
  pen.line('M109 102h32M120 95l-2 7l7 12l7-12l-2-7', '#fff', 1.3),
  svg.rect(32, 118, 120, 28, wood.mid, 2, svg.stroke(pen.ink, 2.4)),
  pen.line('M56 122v22M80 122v22M104 122v22M128 122v22', wood.dark, 2),
  svg.rect(26, 113, 132, 10, wood.light, 4, svg.stroke(pen.ink, 2.4)),
  std.makeArray(7, stripe),
  pen.patch('M17 68H167l1 5H16Z', '#000', 0.1),
  pen.rod('M38 38H146', wood.mid, 4),
  pen.oval(92, 26, 21, 21, '#ffcb30'),
  svg.circle(92, 26, 15, 'none', svg.stroke('#c98412', 2)),
  svg.text('石', 92, 26, 20, '#8a4d08', outline=null),
  pen.sparkle(118, 10, 7),
  pen.shape('M158 116h14l-2 6c14 10 10 26-5 26s-19-16-5-26Z', '#d9814a', 2.2),
  pen.line('M154 134l5-4l6 5l6-5l5 4', '#fff0c9', 2),
  pen.shape('M12 118l7 3l7-3l-2 8c12 10 10 22-5 22s-17-12-5-22Z', '#e9cf98', 2.2),
];

// A house in a giant egg, with a hatchling looking out of its top.
local paw(x, y, fill) = svg.place(x, y, [
  pen.spot(0, 3, 6, 5, fill),
  [pen.spot(toe[0], toe[1], 2.4, 3, fill) for toe in [[-7, -3], [-2.7, -7], [2.7, -7], [7, -3]]],
]);
local workshop = [
  ground(78),
  pen.shape('M70 76C60 44 72 22 96 22c18 0 22 10 32 14c12 6 8 22-8 24l-6 18Z', '#6fd05a'),
  pen.shape('M68 54l-11-6l11-6l-5-12l12 1', '#ffb02e', 2),
  pen.eye(100, 39, 6.5, '#2f7fdc'),
  pen.blush(94, 51, 5),
  pen.line('M108 52q8 3 16-1M126 42v1', width=2),
  pen.shape('M68 28C66 4 100-2 112 20l-10-3l-4 9l-9-6l-6 9l-7-5Z', '#fff6df', 2.2),
  svg.gradient('shell', ['#fffdf2', '#f0d9ae'], across=true),
  pen.shape('M48 58l14 12l10-12l14 14l12-12l14 12l12-12l12 0C158 104 146 146 92 146S26 104 48 58Z', 'url(#shell)'),
  [pen.spot(dot[0], dot[1], dot[2], dot[2] * 0.85, dot[3]) for dot in [[54, 88, 8, '#ff9cc0'], [130, 84, 7, '#8fdcf0'], [134, 116, 6, '#ff9cc0'], [50, 116, 5, '#8fdcf0']]],
  paw(92, 89, '#b0763e'),
  pen.shape('M74 146V122C74 98 110 98 110 122V146Z', '#8f5fd8'),
  pen.line('M86 108v36M98 108v36', '#6238a8', 2),
  both([pen.rod('M24 126Q36 146 70 146', wood.mid, 5), pen.rod('M20 138Q44 134 60 146', wood.light, 3)]),
  pen.shape('M165 108c16 6 20 36 0 36s-16-30 0-36Z', '#9fe3ff', 2.2),
  pen.spot(161, 124, 3.5, 3.5, '#fff'),
  pen.spot(170, 134, 3, 3, '#fff'),
  pen.sparkle(152, 44, 8, '#fff6a8'),
  pen.sparkle(28, 70, 7, '#fff6a8'),
];

// A fortune-teller's tent under a fan of cards.
local card(degrees, fill) = pen.turned(degrees, 92, 74, svg.group([
  svg.rect(76, 4, 32, 44, '#fff6df', 5, svg.stroke(pen.ink, 2.2)),
  svg.rect(80, 8, 24, 36, fill, 3),
  svg.star(92, 25, 10, 4.5, '#fff3a8'),
]));
local tent = [
  card(-28, '#3f9df2'),
  card(28, '#58c04a'),
  card(0, '#f2552c'),
  pen.shape('M38 92L28 138Q92 154 156 138L146 92Z', '#8f5fd8'),
  both([pen.patch('M48 96L41 139l14 3L60 98Z', '#c5a3ff')]),
  pen.shape('M92 96Q86 126 64 144H120Q98 126 92 96Z', '#2a1850', 2.2),
  pen.glow(92, 128, 20, '#8ff0ff'),
  pen.oval(92, 128, 9, 9, '#c9f7ff', 1.8),
  pen.shape('M92 42Q70 76 24 90Q92 112 160 90Q114 76 92 42Z', '#a878f0'),
  both(pen.patch('M91 46Q78 78 52 95l22 4Q88 76 91 46Z', '#ffe08a')),
  [pen.shape('M' + (24 + 136 / 6 * i) + ' ' + edge[0] + 'q8 ' + edge[2] + ' 22.67 ' + edge[1] + 'Z', '#ffc83a', 2) for i in std.range(0, 5) for edge in [[[90, 6, 20], [96, 4, 18], [100, 1, 17], [101, -1, 16], [100, -4, 14], [96, -6, 14]][i]]],
  pen.oval(92, 46, 5, 5, '#ffd23e', 2),
  both(scenery.torch(18, 144, 22, ['#d06bff', '#ffe3ff'])),
  pen.sparkle(28, 48, 8),
  pen.sparkle(158, 56, 6),
];

local buildings = { forge: forge, altar: altar, dojo: dojo, arena: arena, lodge: lodge, market: market, workshop: workshop, tent: tent };

shapes.inUiFolder({
  ['hub/' + key]: svg.document(sites.buildingWidth, sites.buildingHeight, buildings[key])
  for key in std.objectFields(buildings)
})
