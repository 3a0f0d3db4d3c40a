// Frames and badges that tell an item's or a player's rank and state.

local svg = import 'art/svg.libsonnet';
local shapes = import 'shapes.libsonnet';
local colors = svg.colors;
local inked = svg.stroke(colors.ink, 2);

// The rim's two colours and the light behind the icon, from common to godly.
local qualities = [
  ['#f2efe9', '#a9a49c', '#5d5852'],
  ['#8fe36f', '#3fa63f', '#37642f'],
  ['#74c2ff', '#2f7fdc', '#2b5482'],
  ['#cf9bff', '#8f4fe0', '#5a3886'],
  ['#ffc95c', '#ee8418', '#85561c'],
  ['#ff8670', '#dc2f26', '#862c24'],
];
local firstJewelledQuality = 4;

local frame(index) = svg.document(120, 120, [
  svg.gradient('rim', qualities[index][:2]),
  svg.radial('light', [qualities[index][2], '#231b15'], r=0.72),
  svg.rect(4, 4, 112, 112, 'url(#rim)', 19, inked),
  svg.rect(10, 10, 100, 100, 'url(#light)', 13.5, inked),
  if index >= firstJewelledQuality then [
    svg.star(x, y, 9, 4.5, '#fff3c4', 4, svg.stroke(colors.ink, 1.5))
    for x in [11, 109]
    for y in [11, 109]
  ],
]);

local strengthen(level) =
  shapes.badge(48, 28, ['green', 'blue', 'purple', 'gold', 'red'][std.floor(level / 5)], '+' + level, 20);

local vipTone(level) =
  if level == 0 then 'grey' else ['teal', 'blue', 'purple', 'gold', 'red'][std.floor((level - 1) / 3)];

local vipBadge(level) = svg.document(96, 56, [
  svg.gradient('crown', ['#fff0a8', colors.goldDark]),
  svg.path('M31 24L27 6L39 13L48 2L57 13L69 6L65 24Z', if level == 0 then '#c9c3ba' else 'url(#crown)', inked),
  svg.place(2, 18, shapes.slab(92, 38, vipTone(level), 13)),
  svg.text('VIP' + level, 48, 35, 24),
]);

local elements = {
  npoe: { tone: 'green', word: '地', upper: 'NPOE' },
  npoo: { tone: 'blue', word: '水', upper: 'NPOO' },
  npof: { tone: 'red', word: '火', upper: 'NPOF' },
  npow: { tone: 'gold', word: '风', upper: 'NPOW' },
};

local element(key, size) = svg.document(size, size, svg.place(0, 0, [
  shapes.face(elements[key].tone),
  svg.circle(24, 24, 22, 'url(#face)', svg.stroke(colors.ink, 2.5)),
  svg.circle(24, 24, 19.5, 'none', svg.stroke('#fff', 1.5) + { opacity: 0.45 }),
  svg.text(elements[key].word, 24, 23.5, 26),
], size / 48));

local petStates = {
  first: ['red', '出战1'],
  second: ['red', '出战2'],
  ride: ['blue', '骑乘'],
  rest: ['grey', '休息'],
  pvpfight1: ['purple', '竞技1'],
  pvpfight2: ['purple', '竞技2'],
};

local grades = { S: 'gold', A: 'purple', B: 'blue', C: 'green', D: 'grey' };

local grade(letter) = svg.document(48, 48, [
  shapes.face(grades[letter]),
  svg.star(24, 24, 23, if letter == 'S' then 18 else 21.3, 'url(#face)', 8, inked),
  svg.text(letter, 24, 24, 30),
]);

shapes.inUiFolder(
  { ['Frame_Quality_' + (i + 1)]: frame(i) for i in std.range(0, 5) } +
  { ['Strengthen_' + (if level < 10 then '0' else '') + level]: strengthen(level) for level in std.range(1, 20) } +
  { ['ICON_V' + level]: shapes.badge(72, 44, vipTone(level), 'V' + level, 32) for level in std.range(0, 15) } +
  { ['Badge_VIP_' + level]: vipBadge(level) for level in std.range(0, 15) } +
  { ['Element_' + key]: element(key, 48) for key in std.objectFields(elements) } +
  { ['InfoBar_' + elements[key].upper]: element(key, 32) for key in std.objectFields(elements) } +
  { ['ElementBar_' + key]: shapes.barFill(elements[key].tone) for key in std.objectFields(elements) } +
  { ['PetState_' + key]: shapes.badge(72, 32, petStates[key][0], petStates[key][1], 20) for key in std.objectFields(petStates) } +
  { ['Grade_' + letter]: grade(letter) for letter in std.objectFields(grades) } +
  {
    Pet_HandBookPage_getpet: shapes.badge(72, 30, 'green', '已获得', 19),
    Pet_HandBookPage_Nogetpet: shapes.badge(72, 30, 'grey', '未获得', 19),
    Equipment_Empty: svg.document(96, 96, svg.group([
      svg.rect(16, 16, 64, 64, 'none', 14, svg.stroke(colors.quiet, 3) + { 'stroke-dasharray': '7 7.5' }),
      svg.line('M34 48H62M48 34V62', colors.quiet, 7),
    ], { opacity: 0.55 })),
  }
)
