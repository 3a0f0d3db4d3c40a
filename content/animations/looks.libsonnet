// The four role looks, 900 to 903, drawn in a box of 200 points and facing right.
local pen = import 'pen.libsonnet';
local rig = import 'rig.libsonnet';

local kWood = '#a9713c';
local kGold = '#ffcb45';
local kFur = '#fff4dc';

local face(skin) =
  pen.oval(60, 78, 7, 8, skin) + pen.shape('M61 66Q61 32 101 32Q141 32 141 68Q143 106 103 107Q62 107 61 66z', skin)
  + pen.blush(80, 91, 7) + pen.blush(130, 90, 6);
local grin = pen.shape('M99 92Q106 94 114 91Q112 101 106 101Q101 100 99 92z', '#d9534a', 1.8);
local smile = pen.line('M100 94Q106 100 113 93', width=2.2);
local eyes(iris, lashes) =
  pen.eye(89, 78, 9.5, iris) + pen.eye(122, 78, 9.5, iris)
  + (if lashes then pen.line('M84 72L79 69M127 72L132 69') else '');

local arm(path, x, y, look) =
  pen.rod(path, std.get(look, 'sleeve', look.skin), 9) + pen.oval(x, y, 7, 7, look.skin);
local leg(x, look) = pen.moved(
  x,
  0,
  1,
  pen.rod('M0 152V178', std.get(look, 'trousers', look.skin), 11)
  + pen.shape('M-8 174H8V181Q16 183 15 191H-8z', look.boots) + pen.shape('M-10 170H10V177H-10z', look.cuffs, 2.2)
);
local tunic = 'M86 104H115Q122 128 125 155L116 160L109 155L100 162L91 155L84 160L75 155Q78 128 86 104z';
local dress = 'M87 104H114Q118 122 117 130Q128 146 130 157Q100 169 70 157Q73 144 83 130Q82 120 87 104z';
local belt(colour) = pen.shape('M79 133Q100 138 121 133L122 141Q100 146 78 141z', colour, 2.2) + pen.oval(104, 139, 5, 5, kGold, 2);

local looks = [
  // A boy in a tiger skin, with a stone axe.
  {
    skin: pen.skin,
    boots: '#8a5530',
    cuffs: kFur,
    sky: '#8fd8f5',
    rects: { hair: [27, 47, 38, 38], weapon: [123, 72, 62, 89] },
    eyes: eyes('#c9772e', false),
    behind: pen.shape('M62 56Q44 46 30 56Q42 60 44 64Q34 70 32 82Q50 78 62 62z', '#e8412f'),
    head: face(self.skin) + grin
          + pen.shape('M62 74Q52 62 55 50L44 42L59 36L54 20L73 23L78 7L94 17L108 4L116 18L135 13L134 28L151 33L143 44Q148 56 141 68L133 54H74L68 74z', '#8a4a22')
          + pen.patch('M72 32L81 17L93 26L106 14L112 26L126 23Q100 25 72 38z', '#b8713a')
          + pen.shape('M57 52Q100 36 144 49L143 59Q100 47 58 63z', '#e8412f')
          + pen.shape('M90 38L94 60L104 47L113 58L117 38Q104 32 90 38z', '#8a4a22', 0)
          + pen.line('M90 43L94 60L104 47L113 58L117 42') + pen.line('M81 64L94 66M117 66L129 63', width=2.8),
    body: pen.shape(tunic, '#f7a233')
          + pen.patch('M82 118L95 123L80 127zM120 118L108 124L121 128zM78 145L91 149L77 153zM123 145L111 149L124 153z', '#5d3418')
          + belt('#7a4522') + pen.line('M88 106Q102 122 114 106', width=1.8) + pen.shape('M98 114H106L103 125z', kFur, 1.8),
    weapon: pen.rod('M130 154L156 80', kWood, 5)
            + pen.shape('M143 84L160 86L177 76Q190 98 174 118L156 102L139 98z', '#aab6c2')
            + pen.patch('M176 80Q186 98 174 114L169 109Q177 97 171 83z', '#e9f1f7') + pen.line('M147 85L155 101M157 87L145 99', '#7a4522', 3),
  },
  // A girl with rose pigtails and a blossom staff.
  {
    skin: '#ffe4c8',
    boots: '#e2588c',
    cuffs: '#fff',
    sky: '#ffe9a8',
    rects: { hair: [29, 33, 142, 88] },
    eyes: eyes('#e0508e', true),
    behind: pen.mirrored(100, pen.shape('M66 38Q36 30 33 66Q32 88 40 100Q38 112 32 118Q62 116 61 86Q62 62 72 50z', '#f57ea8')
                              + pen.line('M47 54Q40 72 48 94', '#ffc1d8', 3)),
    head: face(self.skin) + smile
          + pen.shape('M64 92Q52 72 56 50Q64 19 101 19Q138 19 146 50Q149 72 139 90Q140 68 131 55Q126 64 114 65Q114 57 110 50Q102 64 88 65Q89 58 87 52Q80 62 71 66Q67 78 64 92z', '#f57ea8')
          + pen.line('M76 38Q88 28 104 29M113 30L120 33', '#ffc1d8', 4)
          + std.join('', [pen.turned(petal * 72, 64, 40, pen.oval(64, 31, 5.5, 7, '#fff', 1.8)) for petal in std.range(0, 4)])
          + pen.oval(64, 40, 4.5, 4.5, kGold, 1.8),
    body: pen.shape(dress, '#fffaf0') + pen.shape('M73 149Q100 160 127 149L130 157Q100 169 70 157z', '#f57ea8', 2.2)
          + pen.shape('M83 127Q100 131 117 127V134Q100 138 82 134z', '#e2588c', 2) + pen.mirrored(103, pen.shape('M103 114L92 108V120z', '#e2588c', 1.8)),
    weapon: pen.rod('M126 170L158 78', '#e9c58a', 4) + pen.glow(163, 68, 22, '#9ff3ff')
            + pen.shape('M157 84Q143 78 146 64Q152 76 160 77Q170 80 179 73Q174 88 157 84z', '#6cc551', 2)
            + pen.oval(163, 66, 10, 10, '#62dcf5', 2.2) + pen.spot(166, 62, 3, 3, '#fff'),
  },
  // A northern hunter in a blue cloak, with a spear.
  {
    skin: '#f6cfa4',
    sleeve: '#3b6fc4',
    trousers: '#39405c',
    boots: '#5b6480',
    cuffs: '#e6eef7',
    sky: '#b9f0d0',
    rects: { hair: [41, 97, 54, 70] },
    eyes: eyes('#3fa2ee', false),
    behind: pen.shape('M86 100Q60 112 44 158L58 154L64 164L76 156L92 160z', '#27488a'),
    head: face(self.skin) + pen.line('M101 96Q109 98 114 93', width=2.2)
          + pen.shape('M64 84L54 72L46 72L53 56L42 48L58 40Q62 22 84 18L82 7L102 16Q132 14 142 38L153 46L145 50Q148 64 140 76L133 56L122 66L116 52L102 70L97 54L82 66L78 58Q68 68 64 84z', '#dfe8f4')
          + pen.patch('M56 58L64 46L62 62L72 54Q64 66 63 76L56 69z', '#a9bcd8') + pen.line('M84 34Q100 24 120 30', '#fff', 4)
          + pen.line('M74 87L83 89M75 93L82 94', '#3b6fc4', 2.6),
    body: pen.shape(tunic, '#3b6fc4') + pen.line('M103 116V154', '#e6eef7', 4) + belt('#39405c')
          + pen.shape('M80 104H121L124 113L115 113L112 121L104 116L96 122L91 115L82 118L83 112L76 111z', '#f4f8fc', 2.2),
    weapon: pen.rod('M122 182L163 62', kWood, 4) + pen.shape('M162 66L155 52L174 28L175 58z', '#a8e4fa')
            + pen.patch('M163 63L173 34L173 57z', '#fff', 0.8) + pen.shape('M160 66Q172 72 170 88Q162 82 158 72z', '#e8412f', 2),
  },
  // A jungle girl with a golden ponytail and a boomerang.
  {
    skin: '#efb98a',
    boots: '#b9793c',
    cuffs: '#58b848',
    sky: '#ffc9b0',
    rects: { hair: [25, 12, 56, 91], weapon: [127, 70, 53, 80] },
    eyes: eyes('#43b558', true),
    behind: pen.shape('M78 30Q62 6 42 22Q26 38 34 68Q38 86 28 100Q52 98 56 72Q56 52 70 46z', '#ffc93c')
            + pen.line('M52 26Q38 40 44 66', '#fff0a0', 3),
    head: face(self.skin) + grin
          + pen.shape('M65 86Q53 70 56 52Q63 20 101 20Q138 20 145 50Q148 66 140 80Q137 62 126 50Q116 64 96 65L101 55Q88 65 72 65Q67 74 65 86z', '#ffc93c')
          + pen.shape('M72 36Q58 22 66 5Q82 14 78 34z', '#ef5340', 2) + pen.shape('M76 35Q76 16 92 8Q96 26 82 37z', '#35bdb2', 2)
          + pen.rod('M59 52Q92 26 138 38', '#3f9e45', 4) + pen.line('M104 27Q116 26 124 31', '#fff0a0', 3) + pen.oval(59, 90, 3.5, 4.5, '#35bdb2', 1.6),
    body: pen.shape(tunic, '#58b848') + pen.line('M88 144L85 156M100 146V158M112 144L115 156', '#2f8237', 2)
          + pen.shape('M86 104H96L120 133H110z', '#f3dfae', 2) + belt('#b9793c'),
    weapon: pen.shape('M131 143Q128 136 136 130L160 110L150 80Q150 70 159 75Q174 94 177 114Q162 134 140 146Q134 148 131 143z', '#e0a659')
            + pen.line('M158 94L165 90M161 102L169 98M151 122L156 129', '#d8402f', 3.4),
  },
];

/// The limbs that every look has; `draw` gives the markup of one look's, and a look's `rects` may crop it tighter.
local limbs = [
  { name: 'body', parent: 'hips', at: [100, 152], z: 12, rect: [66, 100, 68, 68], draw(look): look.body },
  { name: 'farLeg', parent: 'hips', at: [109, 152], z: 10, rect: [96, 142, 32, 52], draw(look): leg(109, look) },
  { name: 'nearLeg', parent: 'hips', at: [90, 152], z: 11, rect: [77, 142, 32, 52], draw(look): leg(90, look) },
  { name: 'head', parent: 'body', at: [100, 104], z: 14, rect: [40, 1, 116, 109], draw(look): look.head },
  { name: 'hair', parent: 'head', at: [100, 50], z: 8, rect: [24, 12, 148, 156], draw(look): look.behind },
  { name: 'eyes', parent: 'head', at: [105, 80], z: 15, rect: [76, 66, 60, 24], draw(look): look.eyes },
  { name: 'weaponArm', parent: 'body', at: [114, 114], z: 9, rect: [104, 104, 42, 42], draw(look): arm('M114 114Q122 130 134 135', 136, 136, look) },
  { name: 'weapon', parent: 'weaponArm', at: [136, 136], z: 8, rect: [116, 24, 74, 164], draw(look): look.weapon },
  { name: 'nearArm', parent: 'body', at: [85, 115], z: 13, rect: [64, 105, 31, 44], draw(look): arm('M85 115Q76 124 75 136', 75, 138, look) },
];

local kFirstLook = 900;
local kSuffix = '_player';
local partOf(limb, skin) =
  rig.shared('animation/roles/parts/' + limb.name + '_' + (kFirstLook + skin) + '.png', rig.part(std.get(looks[skin].rects, limb.name, limb.rect), limb.draw(looks[skin])));
local attackTimes = [0, 0.24, 0.4, 0.5, 0.7];
local tracks(byLimb) = { [name + kSuffix]: byLimb[name] for name in std.objectFields(byLimb) };

{
  firstLook:: kFirstLook,
  skins:: std.range(0, std.length(looks) - 1),
  pictures:: rig.pictures([partOf(limb, skin) for limb in limbs for skin in $.skins]),

  /// The bones of a person with those skins, hanging from `parent`. `changes` adjusts bones by their plain names.
  bones(skins, parent, changes={})::
    [rig.bone('hips' + kSuffix, [100, 152], parent=parent) + std.get(changes, 'hips', {})] + [
      rig.bone(limb.name + kSuffix, limb.at, [partOf(limb, skin) for skin in skins], limb.parent + kSuffix, limb.z)
      + std.get(changes, limb.name, {})
      for limb in limbs
    ],

  /// What the limbs do in each action, whether on foot or in the saddle.
  limbTracks(idleSeconds):: {
    local raiseWeapon = tracks({ weaponArm: { rotation: rig.keys([0, 0.25, 0.6, 0.8], [0, -38, -38, 0]) }, weapon: { rotation: rig.keys([0, 0.25, 0.6, 0.8], [0, 34, 34, 0]) } }),
    idle: tracks({
      body: { scaleY: rig.wave(idleSeconds, 1, 1.03, 2) },
      head: { rotation: rig.wave(idleSeconds, -1.5, 1.5) },
      hair: { rotation: rig.wave(idleSeconds, 2, -2, 2) },
      eyes: { scaleY: rig.keys([idleSeconds - 0.5, idleSeconds - 0.42, idleSeconds - 0.32], [1, 0.1, 1]) },
      weaponArm: { rotation: rig.wave(idleSeconds, 3, -4, 2) },
      nearArm: { rotation: rig.wave(idleSeconds, -3, 6, 2) },
    }),
    attack: tracks({
      body: { rotation: rig.keys(attackTimes, [0, -8, 12, 10, 0]) },
      weaponArm: { rotation: rig.keys(attackTimes, [0, -55, 4, 10, 0]) },
      weapon: { rotation: rig.keys(attackTimes, [0, 25, 28, 28, 0]) },
      nearArm: { rotation: rig.keys(attackTimes, [0, -25, 50, 45, 0]) },
    }),
    hurt: tracks({
      head: { rotation: rig.keys([0, 0.08, 0.4], [0, -12, 0]) },
      eyes: { scaleY: rig.keys([0, 0.05, 0.3, 0.4], [1, 0.15, 0.15, 1]) },
      nearArm: { rotation: rig.keys([0, 0.08, 0.4], [0, 55, 0]) },
    }),
    trans: raiseWeapon,
    fire: raiseWeapon,
  },
  strideTracks:: tracks({
    nearLeg: { rotation: rig.keys(attackTimes, [0, -8, 32, 26, 0]) },
    farLeg: { rotation: rig.keys(attackTimes, [0, 8, -34, -26, 0]) },
  }),

  /// The whole figure for a still picture. `changes` replaces parts of the look, such as its `eyes`.
  still(skin, changes={})::
    [limb.draw(looks[skin] + changes) for limb in std.sort(limbs, function(limb) limb.z)],

  /// Head and shoulders against a sky, 112 points square.
  portrait(skin)::
    local look = looks[skin];
    '<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112" viewBox="32 0 136 136">'
    + '<clipPath id="card"><rect x="32" width="136" height="136" rx="16"/></clipPath><g clip-path="url(#card)">'
    + pen.patch('M32 0h136v136H32z', look.sky) + pen.glow(100, 66, 72, '#ffffff', 0.7)
    + std.join('', [limb.draw(look) for limb in std.sort(limbs, function(limb) limb.z) if limb.name != 'weapon'])
    + '</g></svg>',
}
