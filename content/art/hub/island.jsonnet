// The hub's backdrop and what moves across its sky. It is drawn in the coordinates of a screen of
// 640 x 960, and reaches further up and down for taller ones.

local pen = import 'animations/pen.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local scenery = import 'scenery.libsonnet';

local overscan = 213;
local horizon = 318;
local bottom = 960 + overscan;

local sky = [
  svg.gradient('sky', ['#3d9df0', '#6ec6fa', '#d9f6ff']),
  svg.rect(0, -overscan, 640, horizon + overscan, 'url(#sky)'),
  pen.glow(110, 110, 130, '#fffbd6', 0.8),
  svg.circle(110, 110, 36, '#fff9c9'),
  [
    svg.circle(350, 400, 262 - 9 * i, 'none', svg.stroke(['#ff8a8a', '#ffd86b', '#9bf08a', '#8ab4ff'][i], 9) + { opacity: 0.3 })
    for i in std.range(0, 3)
  ],
  svg.group([scenery.cloud(at[0], horizon + 6, at[1]) for at in [[30, 0.9], [200, 0.6], [450, 0.7], [610, 1]]], { opacity: 0.7 }),
  pen.patch('M-10 320l34-30l20 12l24-20l46 38ZM560 320l34-24l18 8l22-18l30 34Z', '#86bfe0'),
];

local wave(at) = svg.place(at[0], at[1], svg.line('M-18 0q6 5 12 0q6 5 12 0q6 5 12 0', '#fff', 2.2, { opacity: 0.55 }));
local sea = [
  svg.gradient('sea', [[0, '#6fdbe8'], [0.3, '#33b8dc'], [1, '#1b7fc4']]),
  svg.rect(0, horizon, 640, bottom - horizon, 'url(#sea)'),
  std.map(wave, [[22, 340], [612, 336], [24, 836], [610, 842], [90, 900], [230, 935], [420, 915], [560, 900], [40, 1040], [300, 1040], [380, 985], [600, 1046]]),
];

local coast = 'M320 372C480 360 640 384 668 470C700 560 650 640 646 700C644 790 560 806 500 826C430 852 370 836 320 838C250 840 200 854 130 824C70 800-4 790-6 700C-8 640-60 560-28 470C0 384 160 360 320 372Z';
local meadow = 'M320 400C480 390 630 410 650 480C672 560 630 630 622 690C614 764 548 776 490 798C430 820 376 800 320 802C256 804 204 820 140 796C84 774 24 764 18 690C12 630-32 560-10 480C10 410 160 390 320 400Z';
local lowland = [
  svg.line(coast, '#7fe8e4', 58, { opacity: 0.45 }),
  svg.line(coast, '#b5f7ee', 30, { opacity: 0.7 }),
  svg.line(coast, '#fff', 10),
  svg.path(coast, '#fbe6a8', svg.stroke('#ecc987', 3)),
  svg.place(0, 7, svg.path(meadow, '#c9a05e')),
  svg.gradient('grass', ['#74c653', '#9bde62']),
  svg.path(meadow, 'url(#grass)', svg.stroke('#58ab45', 3)),
  [pen.spot(at[0], at[1], at[2], at[2] * 0.34, '#c2ef7c', 0.45) for at in [[110, 690, 70], [530, 690, 66], [320, 590, 120], [230, 770, 80]]],
];

local trails = 'M320 664Q230 668 112 630M320 664Q420 668 528 628M320 664V596M320 664Q312 740 320 812M318 760Q270 792 212 782M318 760Q370 792 424 782M250 660Q206 590 214 500';
local paths = [
  svg.line(trails, '#d3ae68', 31),
  svg.ellipse(320, 666, 58, 29, '#d3ae68'),
  svg.line(trails, '#f5dc9e', 25),
  svg.ellipse(320, 666, 55, 26, '#f5dc9e'),
  [pen.spot(at[0], at[1], 5, 2.6, '#d9b676') for at in [[214, 560], [226, 604], [200, 652], [430, 654], [322, 724], [314, 752], [324, 790], [392, 664]]],
  // The campfire.
  [scenery.rock(320 + at[0], 672 + at[1], 0.34) for at in [[-16, -6], [16, -6], [-22, 1], [22, 1], [-11, 7], [11, 7], [0, 9]]],
  pen.rod('M308 672l24-6M308 666l24 6', scenery.wood.mid, 3),
  scenery.flame(320, 669, 1.15),
];

local highland = [
  local top = 'M-12 440C-10 384 70 362 170 356C220 326 420 326 470 356C570 360 650 380 652 436C640 470 560 482 500 474C450 470 420 452 320 452C230 452 200 476 140 482C80 486 0 476-12 440Z';
  [
    svg.place(0, 42, svg.path(top, '#2f7a38', { opacity: 0.3 })),
    svg.place(0, 32, svg.path(top, '#b9875a', svg.stroke('#7d5334', 2.5))),
    svg.place(0, 16, svg.path(top, '#d3a470')),
    pen.line('M22 474v18M60 486v20M170 484v18M262 464v18M372 464v18M470 478v18M580 480v18M618 468v20', '#93653f', 2.5),
    svg.place(0, 6, svg.path(top, '#4d9f40')),
    svg.gradient('upland', ['#7ccb58', '#a6e46a']),
    svg.path(top, 'url(#upland)', svg.stroke('#58ab45', 2.5)),
  ],
  local trail = 'M214 462Q214 436 250 424Q290 414 320 400M214 450Q170 462 112 450M320 410Q420 420 524 444';
  [svg.line(trail, '#d3ae68', 22), svg.line(trail, '#f5dc9e', 17)],
  // The stairs down the cliff.
  [svg.rect(196 - i, 460 + 11 * i, 38 + 2 * i, 12, scenery.stone.light, 3, svg.stroke('#7d6c56', 2)) for i in std.range(0, 3)],
];

local waterfall = [
  svg.ellipse(426, 522, 44, 23, '#f5dc9e'),
  svg.ellipse(426, 520, 38, 18, '#4cc8ea', svg.stroke('#2f9cc4', 2)),
  svg.path('M408 446Q424 436 442 448L444 512H408Z', '#7fe0f7', svg.stroke('#2f9cc4', 2)),
  pen.line('M416 456v22M426 466v30M435 456v18M416 488v14M436 486v16', '#fff', 2.5),
  [svg.circle(x, 512 + x % 3, 7, '#fff') for x in [408, 417, 427, 436, 444]],
  scenery.rock(404, 456, 0.6),
  scenery.rock(448, 460, 0.65),
  scenery.rock(426, 444, 0.75),
];

local blossom = ['#f58bb4', '#ffc4dc'];
local farPlants = [
  scenery.tree(196, 368, 0.95),
  scenery.tree(436, 364, 1, blossom),
  scenery.tree(226, 384, 0.75, blossom),
  scenery.tree(410, 384, 0.7),
  scenery.palm(20, 424, 0.85),
  scenery.palm(622, 424, 0.85, flip=true),
];
local nearPlants = [
  [scenery.tuft(at[0], at[1]) for at in [[254, 560], [400, 590], [60, 676], [140, 690], [504, 690], [560, 672], [282, 716], [352, 716], [120, 764], [520, 770], [190, 420], [372, 440]]],
  [scenery.flower(at[0], at[1], '#fff') for at in [[412, 612], [428, 600], [92, 684], [108, 696], [530, 700], [276, 440], [254, 626]]],
  [scenery.flower(at[0], at[1], '#ff9cc0') for at in [[400, 626], [76, 698], [546, 686], [516, 712], [292, 744], [346, 748], [104, 746]]],
  scenery.bush(420, 572, 0.85, '#ff6a5c'),
  scenery.bush(14, 536, 0.9),
  scenery.bush(626, 528, 0.9, '#ffd23e'),
  scenery.bush(116, 786, 0.85, '#ff6a5c'),
  scenery.bush(528, 786, 0.8),
  scenery.palm(22, 742, 1),
  scenery.palm(624, 736, 0.95, flip=true),
  scenery.rock(58, 812, 1),
  scenery.rock(84, 822, 0.55),
  svg.star(548, 806, 9, 4, '#ff8a5c', more=svg.stroke('#c9552c', 1.5)),
];

local harbour = [
  [pen.rod('M' + x + ' ' + y + 'v14', scenery.wood.dark, 4) for x in [297, 343] for y in [848, 896]],
  [svg.rect(296, 812 + 12 * i, 48, 12, if i % 2 == 0 then scenery.wood.light else '#cc9455', 2, svg.stroke('#6e4422', 2)) for i in std.range(0, 7)],
  svg.place(420, 950, [
    pen.spot(0, 8, 62, 9, '#fff', 0.45),
    pen.rod('M0-8V-84', scenery.wood.mid, 2.5),
    pen.shape('M4-82Q46-56 44-22H4Z', '#fff4dc', 2.2),
    pen.patch('M5-52H36l5 13H5Z', '#f0553f'),
    pen.shape('M-56-22Q0-4 56-22Q46 10 0 10T-56-22Z', scenery.wood.mid),
    pen.line('M-34-4l8 5l8-4l9 5l9-4l9 4l9-5l8 4l8-5', '#ffe08a', 2),
  ]),
];

// Only a tall screen shows these.
local offshore = [
  svg.place(140, 1010, [
    pen.spot(0, 2, 72, 10, '#fff', 0.45),
    pen.shape('M-52 0Q-40-34-8-30Q10-28 18-16C24-30 14-62 38-68c22-4 32 16 14 21l-10 2C44-30 46-14 44 0Q0 8-52 0Z', '#8f8af0'),
    [pen.spot(at[0], at[1], 5, 3.5, '#c9c6ff') for at in [[-28, -16], [-12, -21], [-6, -9]]],
    pen.eye(42, -58, 4, '#2f7fdc'),
  ]),
  svg.place(570, 1004, [
    pen.spot(0, 2, 62, 20, '#9ff0ea', 0.6),
    svg.ellipse(0, 0, 44, 13, '#fbe6a8', svg.stroke('#fff', 4)),
    scenery.palm(4, 0, 0.8, flip=true),
    scenery.rock(-22, 4, 0.5),
  ]),
];

local gull(x, y, scale) = svg.place(x, y, [
  pen.shape('M0 0Q2-14 14-18Q10-8 9 0Z', '#dfe8f0', 1.5),
  pen.shape('M17-2l9 2l-8 3Z', '#ffa52e', 1.2),
  pen.shape('M-22-2Q-8 0 8-3Q16-9 19-1Q16 9 0 8Q-12 8-22-2Z', '#fff', 1.5),
  pen.shape('M5 1Q2-18-18-20Q-8-10-6 2Z', '#fff', 1.5),
  pen.spot(14, -2, 1.2, 1.2, pen.ink),
], scale);

shapes.inUiFolder({
  'hub/island': svg.document(640, 960 + 2 * overscan, svg.place(0, overscan, [
    sky,
    sea,
    lowland,
    paths,
    highland,
    waterfall,
    farPlants,
    nearPlants,
    harbour,
    offshore,
  ])),
  'hub/cloud_large': svg.document(128, 50, scenery.cloud(64, 49, 0.74)),
  'hub/cloud_small': svg.document(84, 34, scenery.cloud(42, 33, 0.48)),
  'hub/birds': svg.document(96, 52, [gull(68, 23, 1), gull(20, 43, 0.75)]),
})
