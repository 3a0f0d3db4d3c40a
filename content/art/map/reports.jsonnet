// The cartoons of the boss fight report, in the order of its sayings, once for each role look.
local looks = import 'animations/looks.libsonnet';
local pen = import 'animations/pen.libsonnet';
local s = import 'art/islands/scenery.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local place = svg.place, plant = s.plant;

local kWidth = 552, kHeight = 340;
local fur = pen.palettes.violet;

local crossedEye(x, y) = place(x, y, pen.line('M-6-6L6 6M6-6L-6 6', width=3.4));
local drop = pen.shape('M0-12Q10 2 6 7Q0 12-6 7Q-10 2 0-12z', '#9fe3ff', 2);
local tooth = pen.shape('M-9-8Q0-13 9-8Q11 2 6 11L1 3L-5 11Q-11 2-9-8z', '#fff', 2);
local dizzyStars(x, y) = [
  svg.ellipse(x, y, 46, 11, 'none', svg.stroke('#fff', 2.5)),
  [svg.star(x + at[0], y + at[1], 11, 5, '#ffd84d', more=svg.stroke(pen.ink, 2)) for at in [[-42, -3], [4, 11], [40, -7]]],
];
local burst(x, y, radius, outer='#ffb43a', inner='#fff3a0') = [
  svg.star(x, y, radius, radius * 0.6, outer, 11, svg.stroke(pen.ink, 2.5)),
  svg.star(x, y, radius * 0.68, radius * 0.4, inner, 9),
];
local dust(spots) = plant(s.cloud('#fff6e0', '#e6d2ac'), spots);
local streaks(d) = svg.line(d, '#fff', 5, s.faint(0.85));
local shadow(x, radius) = svg.ellipse(x, 288, radius, 10, '#000', s.faint(0.16));

// The figures face right, with their feet at the origin.
local hero(skin, changes) = place(-100, -190, looks.still(skin, changes));
local happyHero(skin) = hero(skin, { eyes: pen.line('M81 81Q89 70 97 81M114 81Q122 70 130 81', width=3.4) });
local beaten = { eyes: crossedEye(89, 78) + crossedEye(122, 78), weapon: '' };
local gasp = pen.spot(106, 96, 11, 8, pen.skin) + pen.oval(106, 97, 6, 5, '#8a2f2a', 1.8);
local beatenHero(skin) = hero(skin, beaten { head+: gasp });

local maw = pen.shape('M-22-74Q14-64 50-76Q46-40 14-40Q-18-40-22-74z', '#7a1f35');
local faces = {
  fierce: [
    [[pen.oval(x, -102, 11, 10, '#fff3a0'), pen.spot(x + 3, -101, 4, 6, pen.ink)] for x in [-8, 36]],
    pen.line('M-24-120L4-108M50-120L24-108', width=6),
    maw,
    pen.shape('M-14-72L-7-56L0-70zM28-71L35-57L42-74z', '#fff', 2),
  ],
  scared: [
    [[pen.oval(x, -104, 13, 15, '#fff'), pen.spot(x - 4, -104, 3.5, 3.5, pen.ink)] for x in [-8, 36]],
    pen.oval(16, -62, 15, 17, '#7a1f35'),
  ],
  dazed: [crossedEye(-8, -102), crossedEye(36, -102), maw, pen.shape('M26-71H37V-60H26z', '#fff', 2), pen.oval(8, -44, 11, 10, '#ff8fa0')],
  weeping: [
    svg.line('M-12-98Q-24-70-22-30M40-98Q54-70 52-34', '#9fe3ff', 11),
    pen.line('M-20-110L0-102L-20-96M48-110L28-102L48-96', width=4),
    pen.shape('M-6-52Q-4-80 14-80T34-52Q14-60-6-52z', '#7a1f35'),
  ],
};
local guardian(mood) = [
  pen.shape('M-60-40Q-108-40-108-88Q-90-66-62-72z', fur.dark),
  [pen.oval(x, -10, 25, 13, fur.dark) for x in [-32, 36]],
  pen.mirrored(4, pen.shape('M-42-126Q-72-142-60-180Q-48-152-18-146z', '#fff0c8')),
  pen.shape('M-70-60Q-76-134-22-148L-14-164L0-151L12-168L22-150Q80-140 78-62Q76-10 4-10T-70-60z', fur.mid),
  pen.spot(12, -42, 44, 27, fur.light),
  pen.patch('M-64-92L-42-86L-66-78zM-66-68L-46-62L-64-54z', fur.dark),
  pen.rod('M-56-58L-70-34', fur.mid, 18),
  pen.rod('M70-70L92-84', fur.mid, 18),
  faces[mood],
];

local scene(sky, grass, action) = svg.document(kWidth, kHeight, [
  svg.element('clipPath', { id: 'frame' }, svg.rect(1, 1, kWidth - 2, kHeight - 2, '#000', 18)),
  svg.group([
    svg.gradient('sky', sky),
    svg.gradient('grass', grass),
    svg.rect(0, 0, kWidth, 260, 'url(#sky)'),
    s.rays(kWidth / 2, 250, 420, [110, 138, 166, 194, 222, 250], '#fff', 0.5),
    svg.group(plant(s.mountain(grass[0], grass[1]), [[60, 250, 0.7], [190, 250, 0.4], [490, 250, 0.6]]), s.faint(0.55)),
    svg.path('M0 244Q276 218 552 244V340H0Z', 'url(#grass)'),
    s.scatter(4, 14, [10, 256, 530, 80], function(x, y, chance) place(x, y, s.tuft(grass[1]), 0.6 + chance / 2)),
    action,
  ], { 'clip-path': 'url(#frame)' }),
  svg.rect(1, 1, kWidth - 2, kHeight - 2, 'none', 18, svg.stroke(svg.colors.trim, 2)),
]);

local won(skin, action) = scene(['#58b8f4', '#fff4c8'], ['#a5dd68', '#55ad4c'], [
  shadow(120, 48),
  place(120, 288, happyHero(skin), 1.1),
  plant(s.sparkle('#fff'), [[40, 90, 1.6], [214, 64, 1.2], [30, 190, 1]]),
  action,
]);
local lost(skin, action) = scene(['#4a4488', '#f0a48c'], ['#8fa874', '#54785a'], action);
local victor = [shadow(440, 84), place(440, 290, guardian('fierce'), 1.15, flip=true)];

local ribbon(words, cloth, fold, lettering) = svg.document(360, 64, [
  pen.mirrored(180, pen.shape('M70 16H4L22 38L4 60H70z', fold)),
  pen.shape('M48 6Q180-2 312 6V52Q180 46 48 52z', cloth),
  svg.text(words, 180, 26, 34, lettering),
]);

local cartoons(skin) = local look = '_' + (looks.firstLook + skin); {
  ['map/boss_won_1' + look]: won(skin, [
    shadow(440, 60),
    dust([[270, 288, 0.4], [330, 284, 0.65]]),
    streaks('M270 150H340M250 184H320M286 116H350'),
    place(430, 268, guardian('scared'), 0.95, 16),
    [place(at[0], at[1], drop, 1.2, -50) for at in [[384, 84], [362, 106]]],
  ]),
  ['map/boss_won_2' + look]: won(skin, [
    shadow(410, 90),
    place(436, 286, guardian('dazed'), 1.05, -14, true),
    dizzyStars(396, 84),
    [place(at[0], at[1], tooth, 1.2, at[2]) for at in [[250, 268, -20], [296, 250, 30], [318, 278, 70], [286, 196, -50]]],
  ]),
  ['map/boss_won_3' + look]: won(skin, [
    svg.ellipse(420, 288, 112, 14, '#9fe3ff'),
    pen.rod('M322 214L304 76', '#a9713c', 4),
    pen.shape('M304 78Q276 66 244 84L252 128Q282 112 310 124z', '#fff'),
    pen.oval(420, 118, 16, 22, '#ff8fa0'),
    place(420, 290, guardian('weeping'), 1.05, flip=true),
  ]),
  ['map/boss_won_4' + look]: won(skin, [
    plant(s.cloud(), [[490, 170, 0.55], [320, 60, -0.4]]),
    streaks('M250 214Q310 150 372 120M272 236Q340 176 396 152M236 186Q290 130 350 98'),
    burst(226, 240, 42),
    place(410, 122, guardian('dazed'), 0.58, 48),
    place(516, 34, s.sparkle('#fff'), 2.2),
  ]),

  ['map/boss_lost_1' + look]: lost(skin, [
    shadow(420, 80),
    place(420, 288, guardian('fierce'), 1.15, 18, true),
    streaks('M300 226Q250 170 196 146M280 250Q220 196 170 176M316 196Q270 140 216 116'),
    burst(330, 244, 44),
    place(180, 160, beatenHero(skin), 0.8, -58),
  ]),
  ['map/boss_lost_2' + look]: lost(skin, [
    victor,
    shadow(150, 56),
    pen.rod('M196 286L190 206M176 204H204', '#c99a5c', 6),
    place(146, 288, hero(skin, beaten {
      head+: gasp + pen.shape('M56 44Q100 24 146 42L144 62Q100 48 57 66z', '#fff') + pen.line('M74 40L84 57M104 34L112 54', '#c9c2d4'),
      body+: pen.shape('M80 114L120 126L122 142L78 130z', '#fff'),
      sleeve: '#fff',
      trousers: '#fff',
    }), 1.1, -4),
    dizzyStars(138, 62),
  ]),
  ['map/boss_lost_3' + look]: lost(skin, [
    shadow(290, 170),
    place(290, 258, beatenHero(skin), 1.05, -90),
    place(300, 282, guardian('fierce'), 1.5, flip=true),
    dust([[450, 290, 0.55], [504, 282, 0.3]]),
    dizzyStars(120, 176),
  ]),
  ['map/boss_lost_4' + look]: lost(skin, [
    victor,
    burst(160, 170, 150, '#ff7a2e', '#ffe27a'),
    plant(s.cloud('#6f6478', '#544a60'), [[60, 292, 0.6], [254, 292, -0.55], [250, 60, 0.35]]),
    place(160, 268, svg.tinted(beatenHero(skin), '#2a2030', 0.45), 0.95, -12),
  ]),
};

shapes.inUiFolder({
  'map/boss_won': ribbon('挑战成功', '#e8483a', '#a82a24', svg.colors.gold),
  'map/boss_lost': ribbon('挑战失败', '#6a6490', '#453f68', svg.colors.text),
} + std.foldl(function(all, skin) all + cartoons(skin), looks.skins, {}))
