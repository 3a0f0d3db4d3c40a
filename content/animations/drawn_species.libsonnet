// The species that no emoji shows, drawn in the pets' box of 300 points. See species.libsonnet for their form.
local pen = import 'pen.libsonnet';

local kLine = 3.6;
local kGold = '#ffcb45';
local shape(path, fill) = pen.shape(path, fill, kLine);
local oval(x, y, rx, ry, fill) = pen.oval(x, y, rx, ry, fill, kLine);

/// `draw` takes the creature's palette and the name of its dye.
local limb(name, at, z, rect, motion, draw, parent='body') = {
  name: name,
  at: at,
  z: z,
  rect: rect,
  motion: motion,
  parent: parent,
  draw(creature): draw(pen.palettes[creature.dye], creature.dye),
};

// What grows on a spirit's head, rooted at (150, 135).
local crest(c, dye) = {
  green: pen.rod('M150 138Q148 116 153 104', c.dark, 5) + shape('M152 108Q116 112 106 78Q144 68 152 108z', c.mid)
         + shape('M153 104Q154 62 198 64Q196 104 153 104z', c.light) + pen.line('M158 99L184 76', c.mid, 3),
  blue: shape('M124 140Q124 108 148 90Q160 78 154 60Q190 84 178 140z', c.mid) + pen.line('M138 122Q140 108 152 98', c.light, 5)
        + oval(192, 88, 7, 8, c.light) + oval(114, 100, 5, 6, c.light),
  gold: shape('M132 140Q102 122 102 84Q130 94 144 126Q130 88 146 58Q168 86 160 126Q172 98 198 92Q196 126 168 140z', c.light)
        + pen.line('M116 102L134 130M148 80L152 124M184 106L166 132', c.mid, 3),
  red: shape('M118 146Q100 114 118 88Q122 102 131 105Q126 76 154 56Q150 84 168 96Q177 90 178 78Q204 112 182 146z', c.mid)
       + pen.patch('M132 142Q126 122 142 110L150 94Q156 112 168 118Q174 130 168 142z', c.light),
  violet: shape('M138 140L146 112H124L160 58L158 94H182L160 140z', '#ffe45c'),
  ice: shape('M126 142L108 96L136 114L150 58L166 114L194 96L174 142z', c.light) + pen.patch('M150 68L162 118L150 138z', c.mid),
}[dye];

local spiritLimbs = [
  limb('body', [150, 270], 0, [78, 120, 144, 162], null, function(c, dye)
    oval(126, 268, 17, 10, c.dark) + oval(176, 268, 17, 10, c.dark)
    + shape('M150 126Q208 128 216 200Q220 266 150 266Q80 266 84 200Q92 128 150 126z', c.mid)
    + pen.patch('M88 212Q92 262 150 263Q106 250 100 196z', c.dark, 0.35) + pen.spot(160, 238, 38, 23, c.light)
    + pen.line('M104 168Q112 146 132 140', c.light, 6) + pen.eye(138, 186, 17, c.dark) + pen.eye(188, 186, 17, c.dark)
    + pen.blush(120, 208, 11) + pen.blush(202, 207, 8) + pen.shape('M154 204Q164 207 174 204Q172 217 164 217Q156 217 154 204z', '#d9534a'), 'root'),
  limb('crest', [150, 138], -1, [98, 52, 106, 98], 'sway', crest),
  limb('nearHand', [98, 216], 1, [64, 202, 44, 38], 'wave', function(c, dye) pen.turned(-25, 86, 221, oval(86, 221, 18, 12, c.mid))),
  limb('farHand', [208, 214], -1, [200, 190, 44, 38], 'strike', function(c, dye) pen.turned(-25, 222, 209, oval(222, 209, 18, 12, c.mid))),
];

local greatWings(c, dye) = pen.mirrored(
  150,
  shape('M110 190Q84 128 24 112Q22 144 40 158Q26 160 22 166Q32 190 56 194Q46 200 44 208Q76 228 110 210z', c.light)
  + pen.line('M44 134Q76 152 92 184M44 174Q68 180 86 196', c.mid, 4)
);
local circlet(c, dye) =
  pen.shape('M106 146Q150 128 196 146L200 157Q150 140 101 158z', kGold, 3) + pen.shape('M160 128L172 144L160 160L148 144z', c.light, 3);

local isDark(dye) = dye == 'night';
local kingBeard(c, dye) = if isDark(dye) then '#bdb6dc' else if dye == 'white' then '#ffffff' else c.light;
local kingTrim(dye) = if isDark(dye) then '#e23d5c' else kGold;
local kingSkin(dye) = if isDark(dye) then '#9d92c4' else pen.skin;
local kingLight(c, dye) = if isDark(dye) then '#c04df0' else if dye == 'white' then '#ffe680' else c.light;
local kingHead(c, dye) =
  local beard = kingBeard(c, dye);
  shape('M112 76Q96 120 104 146Q150 156 196 142Q202 112 190 76z', beard)
  + pen.mirrored(152, shape('M116 92L88 80Q94 108 118 112z', kingSkin(dye))) + oval(153, 98, 40, 37, kingSkin(dye))
  + shape('M116 108Q134 122 158 114Q178 120 192 106Q194 152 158 184Q118 156 116 108z', beard)
  + pen.shape('M158 112Q142 110 130 128Q150 132 158 120Q168 132 186 125Q174 110 158 112z', beard)
  + (if isDark(dye)
     then pen.mirrored(157, pen.shape('M128 90L150 98Q138 110 128 90z', '#ff4a5e', 2.4) + pen.line('M125 84L152 95', width=4))
          + pen.mirrored(153, shape('M120 72Q88 58 98 18Q108 44 134 50z', '#e6def5'))
     else pen.eye(140, 98, 8.5, '#3fa2ee') + pen.eye(174, 98, 8.5, '#3fa2ee') + pen.mirrored(157, pen.rod('M131 86Q140 81 148 85', beard, 3)))
  + shape('M114 76L108 38L132 54L153 24L174 54L198 38L192 76Q153 66 114 76z', if isDark(dye) then c.dark else kGold)
  + pen.shape('M153 46L161 57L153 68L145 57z', if dye == 'white' then '#62dcf5' else if isDark(dye) then kingTrim(dye) else c.mid);

local fairyWing(c, dye) = pen.mirrored(
  150,
  pen.shape('M140 180Q104 92 44 96Q30 164 112 188Q62 200 70 244Q124 246 142 194z', if dye == 'gold' then c.light else '#d2f6ff', 3)
  + pen.patch('M126 174Q100 116 58 110Q56 156 126 174zM128 198Q90 206 84 232Q114 228 128 198z', c.mid, 0.55) + pen.sparkle(76, 128, 10)
);
local fairyHead(c, dye) =
  oval(153, 118, 46, 41, '#ffe8d0') + pen.eye(139, 126, 11.5, '#35bdb2') + pen.eye(176, 126, 11.5, '#35bdb2')
  + pen.line('M132 119L126 116M183 119L189 116') + pen.blush(127, 141, 8) + pen.blush(186, 140, 7) + pen.line('M151 144Q158 150 165 143')
  + shape('M110 150Q94 116 102 92Q114 60 153 60Q194 60 204 94Q208 120 196 146Q198 116 184 98Q176 110 160 111Q162 102 158 94Q146 112 120 112Q112 130 110 150z', c.mid)
  + pen.line('M120 84Q134 70 152 71', c.light, 5)
  + (if dye == 'gold'
     then pen.shape('M130 66L126 42L142 52L154 32L166 52L182 42L178 66Q154 58 130 66z', '#fff', 3) + pen.oval(154, 53, 4, 5, '#ff6fa5', 2)
     else std.join('', [pen.oval(flower[0], flower[1], 9, 9, '#fff') + pen.spot(flower[0], flower[1], 4, 4, kGold) for flower in [[112, 82], [132, 66], [156, 61], [180, 68]]]));

local wolfLeg(x, fill, paw) = pen.moved(
  x, 0, 1, shape('M-18 200Q-20 232-10 246L-11 276H19Q20 264 9 262Q10 236 18 204z', fill) + pen.patch('M-9 260H7Q18 265 17 274H-9z', paw)
);
local wolfLimbs(fierce) = [
  limb('body', [150, 270], 0, [64, 140, 172, 140], null, function(c, dye)
    wolfLeg(118, c.dark, c.mid) + wolfLeg(208, c.dark, c.mid) + wolfLeg(92, c.mid, c.light) + wolfLeg(182, c.mid, c.light)
    + shape('M73 212Q66 166 112 166Q146 170 176 150L222 168Q234 206 206 228L198 222Q182 232 165 226Q136 236 110 224Q92 234 73 212z', c.mid)
    + pen.patch('M76 208H108V234H78zM166 210H197L194 234H168z', c.mid)
    + pen.patch('M88 174Q110 166 128 170L122 190L114 176L106 192L100 177L90 190zM134 170L158 162L152 186L145 172L138 188z', if fierce then c.light else c.dark)
    + pen.shape('M180 176L224 170Q232 200 216 216L212 208L202 228L196 210L186 214z', c.light), 'root'),
  limb('tail', [82, 184], -1, [12, 104, 82, 98], 'sway', function(c, dye)
    shape('M88 194Q46 202 28 172L38 172Q14 150 22 110Q40 120 50 130L52 120Q76 144 88 176z', c.mid)
    + pen.patch('M24 114Q38 122 47 131L42 146L36 138L27 152Q21 134 24 114z', c.light)),
  limb('head', [196, 170], 1, [146, 58, 142, 130], 'bite', function(c, dye)
    shape('M206 102L224 64Q240 84 236 112z', c.dark)
    + shape('M170 112L174 64Q196 76 206 96Q234 96 244 124L278 134Q282 154 256 164Q232 184 196 180L178 183L180 172L156 168L166 154L150 142L168 130z', c.mid)
    + pen.patch('M178 78Q192 88 196 102L177 108z', c.dark)
    + pen.patch('M184 158Q206 138 232 142L276 140Q274 154 255 162Q232 181 198 178z', c.light) + oval(276, 135, 7, 6, pen.ink)
    + (if fierce
       then pen.shape('M222 152L268 151Q250 176 222 152z', '#8c1f2a') + pen.patch('M230 153h9l-4 10zM250 152h9l-5 11z', '#fff')
            + pen.shape('M204 116L234 128Q212 142 204 116z', '#fff27a') + pen.line('M200 112L236 127', width=4.5)
       else pen.shape('M244 156l4 9l5-10z', '#fff', 2) + pen.line('M222 151Q240 160 266 152', width=3)
            + pen.eye(220, 126, 11, kGold) + pen.line('M207 110L232 118', width=4))),
];
local mane(c, dye) =
  local flames = 'M210 200L120 196L84 150L116 156L92 104L130 122L122 62L156 92L166 34L190 72L216 40L226 110z';
  shape(flames, c.dark) + pen.moved(44, 40, 0.76, pen.patch(flames, c.light));

{
  spirit: { gait: 'hop', size: 170, back: [124, 134], limbs: spiritLimbs },

  greatSpirit: {
    gait: 'fly',
    size: 200,
    limbs: spiritLimbs + [
      limb('wings', [150, 200], -2, [18, 108, 264, 114], 'flutter', greatWings),
      limb('circlet', [150, 145], 2, [97, 124, 107, 40], null, circlet),
    ],
  },

  king: {
    gait: 'walk',
    size: 220,
    limbs: [
      limb('body', [150, 270], 0, [62, 124, 164, 158], null, function(c, dye)
        shape('M122 130Q76 180 66 272Q140 280 216 270Q206 180 182 130z', if dye == 'white' then '#f0b73c' else c.dark)
        + shape('M122 134H184Q198 200 206 272Q152 284 96 272Q106 200 122 134z', c.mid)
        + pen.shape('M144 150H170L176 277H138z', kingTrim(dye)) + pen.shape('M98 258Q152 270 204 258L206 272Q152 284 96 272z', kingTrim(dye))
        + pen.sparkle(157, 222, 12) + oval(106, 212, 11, 11, kingSkin(dye)) + shape('M120 142Q94 164 86 204Q106 212 126 202z', c.mid)
        + pen.mirrored(152, shape('M132 134Q104 128 92 156Q116 162 134 152z', kingTrim(dye))), 'root'),
      limb('aura', [152, 96], -2, [68, 12, 168, 168], 'pulse', function(c, dye)
        pen.glow(152, 96, 84, kingLight(c, dye)) + pen.line('M152 28a68 68 0 1 0 .1 0', kingLight(c, dye), 4)),
      limb('head', [152, 140], 2, [84, 14, 136, 174], 'nod', kingHead),
      limb('staff', [186, 156], 1, [174, 44, 98, 234], 'strike', function(c, dye)
        pen.rod('M232 270L238 104', if isDark(dye) then c.dark else '#c98d3a', 6) + pen.glow(239, 80, 32, kingLight(c, dye))
        + pen.shape('M238 110Q212 100 218 70Q224 94 239 94Q254 94 260 70Q266 102 238 110z', kingTrim(dye), 3) + pen.oval(239, 78, 13, 13, kingLight(c, dye), 3)
        + pen.spot(243, 73, 4, 4, '#fff') + shape('M186 152Q206 164 226 168L222 204Q196 200 182 180z', c.mid) + oval(234, 182, 11, 11, kingSkin(dye))),
    ],
  },

  fairy: {
    gait: 'fly',
    size: 190,
    limbs: [
      limb('body', [150, 270], 0, [90, 96, 122, 186], null, function(c, dye)
        shape('M106 102Q90 160 96 206Q110 198 114 190Q150 206 190 188Q196 200 206 204Q212 150 198 102z', c.mid)
        + pen.rod('M142 236L138 270M162 236L164 266', '#ffe8d0', 9) + pen.rod('M136 170L118 198', '#ffe8d0', 8)
        + shape('M136 156H168L170 188Q192 212 196 238Q152 256 108 238Q112 212 134 188z', '#fffaf0')
        + pen.shape('M134 188H170Q186 204 190 222L168 214L152 230L136 214L114 222Q118 204 134 188z', c.dark), 'root'),
      limb('wings', [150, 186], -2, [38, 92, 224, 156], 'flutter', fairyWing),
      limb('head', [152, 156], 2, [95, 28, 114, 135], 'nod', fairyHead),
      limb('wand', [168, 170], 1, [160, 116, 88, 84], 'strike', function(c, dye)
        pen.rod('M196 192L224 142', '#e9c58a', 3) + pen.rod('M168 170Q182 184 200 184', '#ffe8d0', 8) + pen.glow(226, 138, 22, '#fff3a0') + pen.sparkle(226, 138, 17, kGold) + pen.sparkle(226, 138, 9)),
    ],
  },

  frog: {
    gait: 'hop',
    size: 200,
    back: [112, 164],
    limbs: [
      limb('body', [150, 274], 0, [40, 92, 228, 192], null, function(c, dye)
        pen.rod('M214 226L224 268H244', c.dark, 14) + oval(220, 126, 23, 25, c.mid)
        + shape('M62 246Q58 172 138 156Q158 126 206 132Q262 146 260 186Q250 256 170 270Q80 278 62 246z', c.mid)
        + pen.patch('M252 200Q236 254 170 266Q150 226 182 204Q220 214 252 200z', c.light)
        + pen.spot(116, 180, 10, 7, c.dark) + pen.spot(142, 192, 7, 5, c.dark) + pen.line('M176 184Q216 208 257 186', width=kLine)
        + oval(172, 132, 27, 28, c.mid) + pen.spot(175, 132, 19, 20, kGold) + pen.eye(178, 132, 14, c.dark)
        + pen.spot(224, 120, 14, 14, kGold) + pen.eye(227, 120, 10, c.dark) + pen.blush(166, 178, 11)
        + oval(92, 236, 46, 36, c.mid) + pen.rod('M76 270H136', c.mid, 13) + pen.rod('M166 224L174 270H198', c.mid, 14), 'root'),
    ],
  },

  wolf: { gait: 'walk', size: 220, back: [128, 170], limbs: wolfLimbs(false) },

  // The form that the wolves take in a rage. No template has it.
  superwolf: { gait: 'walk', size: 230, scale: 1.12, limbs: wolfLimbs(true) + [limb('mane', [180, 180], -2, [80, 30, 150, 174], 'pulse', mane)] },
}
