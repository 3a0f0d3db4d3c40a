// The game's title, and all that moves on the shore behind the login screens. It is drawn over the
// login form, so nothing here reaches below y = 660.
local shore = import '../art/login/shore.libsonnet';
local svg = import '../art/svg.libsonnet';
local drawn = import 'drawn_species.libsonnet';
local looks = import 'looks.libsonnet';
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kLoop = 24;

/// Swings between two values `cycles` times in the loop, starting `phase` (0 to 1) of a swing late.
local swing(from, to, cycles, phase=0) =
  local steps = 8 * cycles;
  [[kLoop * i / steps, from + (to - from) * (1 - std.cos(6.2831853 * (i / 8 - phase))) / 2] for i in std.range(0, steps)];
/// Plays the keys of one period `times` times in the loop; their times are fractions of the period.
local repeated(keys, times) =
  [[kLoop * (i + key[0]) / times] + key[1:] for i in std.range(0, times - 1) for key in keys];

/// Each thing on the shore is some bones and their tracks.
local thing(name, at, rect, drawing, tracks, z=0) =
  { bones: [rig.bone(name, at, rig.part(rect, drawing), z=z)], tracks: { [name]: tracks } };

// The title.

local letter(index, path, rect, ornament='') =
  local gold = '<linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="80" x2="0" y2="236">'
               + '<stop stop-color="#fff7b0"/><stop offset="0.5" stop-color="#ffd23e"/><stop offset="1" stop-color="#f58a1c"/></linearGradient>';
  local lowered(markup) = svg.place(0, 9, markup);
  thing('letter' + index, [rect[0] + rect[2] / 2, 230], rect, [
    gold,
    lowered(svg.line(path, '#fff', 56)),
    svg.line(path, '#fff', 56),
    lowered(svg.line(path, '#4a2610', 46)),
    svg.line(path, '#4a2610', 46),
    lowered(svg.line(path, '#c2610f', 34)),
    svg.line(path, 'url(#gold)', 34),
    ornament,
  ], { y: swing(0, 8, 6, index / 8) }, z=210 - index);
local shine(path) = svg.line(path, '#fff', 6, { opacity: 0.85 });
local sprout = pen.rod('M488 122Q486 108 491 98', '#2f9247', 4) + pen.shape('M490 102Q458 106 450 78Q484 68 490 102z', '#58c04a', 3.4)
               + pen.shape('M491 99Q492 60 532 62Q530 99 491 99z', '#9be06a', 3.4) + pen.line('M497 93L518 74', '#58c04a', 3);

local title = [
  letter(0, 'M112 92L160 212L208 92', [80, 60, 160, 194], shine('M107 92L119 122M202 90L198 100')),
  letter(1, 'M300 178A35 35 0 1 0 300 179M301 144V212', [198, 110, 136, 144], shine('M226 168Q232 148 252 140')),
  letter(2, 'M356 144L412 212M412 144L356 212', [324, 112, 120, 142], shine('M352 142L360 152M410 139L404 146')),
  letter(3, 'M524 178A36 36 0 1 0 524 179', [420, 56, 136, 198], shine('M448 168Q454 148 474 139') + sprout),
  thing('ribbon', [320, 274], [140, 246, 360, 62], [
    pen.mirrored(320, pen.shape('M186 264H146L160 283L146 302H196z', '#1b7f7c', 3)),
    pen.shape('M178 252Q320 244 462 252V294Q320 286 178 294z', '#35bdb2', 3),
    svg.text('海岛精灵 · 放置冒险', 320, 268, 26, outline='#14524f'),
  ], {}, z=200),
] + [
  local x = glint[0], y = glint[1];
  thing('glint' + x, [x, y], [x - 18, y - 18, 36, 36], pen.sparkle(x, y, 18), { scale: swing(0, 1, 8, glint[2]) }, z=220)
  for glint in [[92, 76, 0], [236, 104, 0.4], [430, 122, 0.7], [552, 204, 0.2], [104, 206, 0.55]]
];

// The sky and the sea.

local cloud(x, y, scale, drift) =
  thing('cloud' + x, [x, y], [x - 94 * scale, y - 54 * scale, 188 * scale, 78 * scale], shore.cloud(x, y, scale), { x: swing(0, drift, 1) });
local gull(index, x, y) = thing('gull' + index, [x, y], [x - 20, y - 14, 40, 20], svg.place(x, y, [
  svg.line('M-16-6Q-7-12 0 0Q7-12 16-6', '#3f7fb5', 6),
  svg.line('M-16-6Q-7-12 0 0Q7-12 16-6', '#fff', 3.5),
]), { x: [[0, 0], [kLoop, 820]], y: swing(0, 14, 4, index / 5), scaleY: swing(1, -0.5, 24, index / 3) }, z=2);
local puff(index) = thing('smoke' + index, [336, 328], [320, 312, 32, 32], svg.circle(336, 328, 15, '#fff'), {
  local age = [(i / 12 + index / 3) % 1 for i in std.range(0, 48)],
  local keys(value) = [[kLoop * i / 48, value(age[i])] for i in std.range(0, 48)],
  x: keys(function(t) 44 * t * t),
  y: keys(function(t) 30 * t),
  scale: keys(function(t) 0.4 + 0.7 * t),
  opacity: keys(function(t) std.max(0, 0.9 * std.sin(3.43 * t))),
});
local ripple(x, y, phase) = thing('ripple' + x, [x, y], [x - 28, y - 7, 56, 12], svg.place(x, y, svg.line('M-24 0Q-12-7 0 0Q12-7 24 0', '#fff', 3)), {
  x: swing(-8, 8, 4, phase),
  opacity: swing(0.1, 0.9, 8, phase),
});

local scenery = [
  cloud(60, 44, 0.75, 50),
  cloud(574, 78, 0.6, -44),
  gull(0, -30, 330),
  gull(1, -76, 346),
  gull(2, -120, 324),
  puff(0),
  puff(1),
  puff(2),
  ripple(84, 520, 0),
  ripple(232, 506, 0.3),
  ripple(330, 528, 0.6),
  ripple(440, 508, 0.15),
  ripple(556, 526, 0.8),
  thing('boat', [110, 498], [82, 444, 58, 62], svg.place(110, 498, [
    pen.shape('M1-50Q24-34 22-12H1z', '#fffaf0', 2),
    pen.shape('M-4-42L-20-12H-4z', '#ff7a6e', 2),
    pen.shape('M-25-8H26Q20 5 10 5H-12Q-21 4-25-8z', '#a9713c', 2),
  ]), { x: swing(0, 22, 1), rotation: swing(-4, 4, 6) }, z=1),
] + [
  local palm = shore.palms[i];
  thing('palm' + i, [palm.x, palm.y], [palm.x - 140 * palm.scale, palm.y - 90 * palm.scale, 280 * palm.scale, 140 * palm.scale], svg.place(palm.x, palm.y, scale=palm.scale, body=[
    shore.frond(-30, 0.9, '#49b84f'),
    shore.frond(-26, 0.9, '#49b84f', true),
    shore.frond(2, 1, '#62cc55'),
    shore.frond(4, 1, '#62cc55', true),
  ]), { rotation: swing(-3, 3, 5, i / 3) }, z=3)
  for i in [0, 1]
];

// The four heroes and their spirits.

local shadow(name, x, y, radius) =
  rig.bone(name + 'Shadow', [x, y], rig.part([x - radius, y - 8, 2 * radius, 16], pen.spot(x, y, radius, 8, '#a87a35', 0.4)), z=4);

local hero(skin, x, y, facing) =
  local name = 'hero' + skin;
  local limb(part) = name + part + '_player';
  local phase = 0.3 * skin;
  {
    bones: [shadow(name, x, y - 2, 32), rig.bone(name, [100, 192], scale=0.8) { placedAt: [x, y] }] + [
      bone { name: name + bone.name, parent: name + bone.parent, z: 20 * skin + bone.z }
      for bone in looks.bones([skin], '')
    ],
    tracks: {
      [name]: { scaleX: [[0, facing]] },
      [limb('body')]: { y: swing(0, -2.5, 12, phase) },
      [limb('head')]: { rotation: swing(-2, 3, 6, phase) },
      [limb('weaponArm')]: { rotation: swing(-4, 5, 6, phase) },
      [limb('nearArm')]: { rotation: if skin == 1 then swing(70, 110, 24) else swing(0, 10, 12, phase) },
      [limb('eyes')]: { scaleY: repeated([[0, 1], [0.9, 1], [0.92, 0.1], [0.94, 1]], 5 + skin) },
    },
  };

local spirit(dye, x, y, facing, hops) =
  local scale = 0.34;
  local limbs = std.sort(drawn.spirit.limbs, function(limb) limb.z);
  local drawing = svg.place(x, y, svg.place(-150, -276, [limb.draw({ dye: dye }) for limb in limbs]), scale, flip=facing < 0);
  thing(dye, [x, y], [x - 34, y - 78, 68, 82], drawing, {
    y: repeated([[0, 0], [0.5, 0, 'out'], [0.7, 22, 'in'], [0.9, 0]], hops),
    scaleY: repeated([[0, 1], [0.35, 1], [0.5, 0.86], [0.6, 1.06], [0.88, 1], [0.93, 0.9], [0.999, 1]], hops),
  }, z=100) { bones+: [shadow(dye, x, y - 2, 22)] };

local party = [
  hero(2, 164, 636, 1),
  hero(0, 264, 650, 1),
  hero(1, 390, 650, -1),
  hero(3, 486, 636, -1),
  spirit('green', 40, 644, 1, 13),
  spirit('blue', 104, 646, 1, 16),
  spirit('red', 546, 648, -1, 15),
  spirit('gold', 604, 642, -1, 18),
];

local things = scenery + party + title;

rig.armature(
  'animation/other/',
  'xunhuanV2',
  [640, 960],
  std.flattenArrays([each.bones for each in things]),
  { Animation1: rig.loop(kLoop, std.foldl(function(all, each) all + each.tracks, things, {})) },
)
