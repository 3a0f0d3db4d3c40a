// The pictures of the activity hub, the benefits list and the event pages.

local pen = import 'animations/pen.libsonnet';
local scenery = import 'art/hub/scenery.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local emoji(glyph, x, y, size, hue=0, rotate=0) = svg.outlined(svg.emoji(glyph, x, y, size, hue, rotate=rotate), width=2.4);

// An activity's poster, 480 x 224: its subjects on a lawn under its own sky, and its name.
local poster(sky, title, subjects, width=480, height=224) = svg.document(width, height, [
  svg.element('clipPath', { id: 'card' }, svg.rect(1, 1, width - 2, height - 2, '#000', 18)),
  svg.group([
    svg.gradient('sky', sky),
    svg.rect(0, 0, width, height, 'url(#sky)'),
    [svg.place(width / 2, 110, pen.patch('M0 0L-34-300H34Z', '#fff', 0.18), rotate=24 * i) for i in std.range(0, 14)],
    pen.patch('M0 150Q90 118 200 146T400 140T480 136V224H0Z', '#6dbf55'),
    pen.patch('M0 170Q240 136 480 170V224H0Z', '#9bde62'),
    scenery.palm(30, 176, 1.0),
    scenery.palm(452, 176, 1.0, flip=true),
    subjects,
    svg.rect(0, 176, width, 48, colors.well, 0, { opacity: 0.78 }),
    svg.text(title, width / 2, 199, 30, colors.gold),
  ], { 'clip-path': 'url(#card)' }),
  svg.rect(1.5, 1.5, width - 3, height - 3, 'none', 18, svg.stroke(colors.trim, 3)),
]);

local sparkles(points) = [pen.sparkle(p[0], p[1], p[2]) for p in points];

// A row's icon of the benefits list, like those of the welfare page.
local rowIcon(tone, subject) = svg.document(84, 84, [
  shapes.face(tone),
  svg.rect(2, 2, 80, 80, 'url(#face)', 16, svg.stroke(colors.trim, 3)),
  subject,
]);
local rowEmoji(tone, glyph, badge=null) = rowIcon(tone, [
  emoji(glyph, 42, 44, 54),
  if badge != null then emoji(badge, 64, 64, 28),
]);

// A strip across the top of an event page, 552 x 150.
local strip(sky, subjects) = svg.document(552, 150, [
  svg.element('clipPath', { id: 'strip' }, svg.rect(1, 1, 550, 148, '#000', 16)),
  svg.group([
    svg.gradient('sky', sky),
    svg.rect(0, 0, 552, 150, 'url(#sky)'),
    pen.patch('M0 112Q140 90 276 110T552 104V150H0Z', '#6dbf55'),
    subjects,
  ], { 'clip-path': 'url(#strip)' }),
  svg.rect(1.5, 1.5, 549, 147, 'none', 16, svg.stroke(colors.trim, 3)),
]);

shapes.inUiFolder({
  'events/activity_none': poster(['#8aa0b8', '#d6e2ee'], '敬请期待', [emoji('🏝️', 240, 110, 110)]),
  Activity_FiveStarsApp: poster(['#ff9fb4', '#fff0c4'], '五星好评', [
    [svg.star(100 + 70 * i, 92, 30, 13, colors.gold, 5, svg.stroke(colors.ink, 3)) for i in std.range(0, 4)],
    emoji('📱', 240, 142, 54),
    sparkles([[70, 40, 10], [410, 44, 9]]),
  ]),
  Activity_LostStatue: poster(['#6b5ca8', '#c9b8f0'], '遗失的雕像', [
    pen.glow(240, 100, 80, '#fff4c4'),
    emoji('🐸', 150, 118, 86, hue=250),
    emoji('🗿', 300, 108, 96),
    sparkles([[230, 40, 10], [380, 60, 8]]),
  ]),
  Activity_Singles: poster(['#3a4f8c', '#9db4f0'], '光棍节狂欢', [
    pen.glow(240, 96, 80, '#fffbd6'),
    emoji('🐺', 160, 118, 86),
    emoji('👻', 320, 104, 80, hue=40),
    emoji('🌕', 240, 46, 44),
  ]),
  Activity_NationalDay: poster(['#ff6b5a', '#ffd9a0'], '国庆大闯关', [
    emoji('🚩', 110, 100, 64),
    emoji('🐱', 240, 110, 96, hue=-20),
    emoji('🎆', 370, 70, 70),
  ]),
  Activity_StoneDefense: poster(['#2c2140', '#7a5ca8'], '荣耀保卫战', [
    pen.glow(300, 96, 90, '#b070ff'),
    emoji('🐉', 310, 102, 100, hue=220),
    emoji('🛡️', 150, 118, 80),
    emoji('⚔️', 210, 60, 44),
  ]),
  Activity_MoonCake: poster(['#2e3e78', '#8ea6e8'], '中秋月饼', [
    emoji('🌕', 360, 60, 70),
    emoji('🥮', 190, 120, 90),
    emoji('🐇', 300, 130, 58),
  ]),
  Activity_QixiFestival: poster(['#ff8fc0', '#ffe3f0'], '七夕转盘', [
    emoji('🎡', 240, 104, 100),
    emoji('💞', 120, 80, 50),
    emoji('🌌', 370, 70, 50),
  ]),
  Activity_LvupDiamond: poster(['#58b7f5', '#d9f6ff'], '冲级送钻', [
    emoji('🚀', 180, 100, 90, rotate=-20),
    emoji('💎', 310, 110, 70),
    sparkles([[380, 50, 10], [260, 40, 8]]),
  ]),
  Activity_PropDiscounted: poster(['#ffb347', '#fff0c4'], '七天狂欢', [
    emoji('🛍️', 170, 110, 90),
    emoji('🏷️', 310, 100, 74, rotate=12),
    svg.text('半价', 310, 150, 26, colors.gold),
  ]),
  Activity_NewServiceRebate: poster(['#4cc5bd', '#dafff8'], '新服返利', [
    emoji('🎁', 170, 112, 84),
    emoji('💰', 310, 112, 80),
    sparkles([[240, 46, 10]]),
  ]),
  Activity_DoubleExp: poster(['#8fe388', '#f0ffd6'], '双倍经验', [
    emoji('⚡', 160, 100, 80),
    svg.text('×2', 300, 100, 72, colors.gold),
  ]),
  Activity_LuckyTurn: poster(['#a06cff', '#eadcff'], '幸运大转盘', [
    emoji('🎡', 240, 104, 104, hue=60),
    emoji('🍀', 120, 120, 50),
    emoji('🎉', 370, 80, 54),
  ]),
  Activity_DiamondCumulative: poster(['#58b7f5', '#e6f8ff'], '累计消耗有礼', [
    emoji('💎', 180, 104, 86),
    emoji('🎁', 310, 116, 80),
  ]),
  Activity_ChargeCumulative: poster(['#ffd055', '#fff6d6'], '累计充值有礼', [
    emoji('🪙', 180, 104, 86),
    emoji('🎁', 310, 116, 80),
  ]),

  ICON_NewServer_Gift: rowEmoji('green', '🎁', '🆕'),
  ICON_NewServer_Recharge: rowEmoji('gold', '💰', '🆕'),
  ICON_NewServer_PVP: rowEmoji('red', '⚔️', '🆕'),
  ICON_NewServer_100P: rowEmoji('blue', '🏯', '🆕'),
  ICON_Lucky_Gift: rowEmoji('purple', '🎡'),
  ICON_7Days_Gift: rowEmoji('gold', '🛍️', '7️⃣'),
  ICON_Diamond_Cumulative: rowEmoji('blue', '💎'),
  ICON_Charge_Cumulative: rowEmoji('gold', '🪙'),
  ICON_Consume_Gift: rowEmoji('red', '🎁', '💎'),
  ICON_VIP_Gift: rowEmoji('purple', '👑'),
  ICON_VIP_Levelup_Gift: rowEmoji('purple', '👑', '⬆️'),
  ICON_Recharge_10Times: rowEmoji('teal', '🧧'),

  'events/defend_banner': strip(['#2c2140', '#7a5ca8'], [
    pen.glow(410, 70, 80, '#b070ff'),
    emoji('🐉', 420, 76, 96, hue=220),
    emoji('🛡️', 120, 88, 70),
    emoji('⚔️', 200, 56, 44),
  ]),
  'events/national_banner': strip(['#ff6b5a', '#ffd9a0'], [
    emoji('🚩', 90, 72, 56),
    emoji('🐱', 276, 78, 92, hue=-20),
    emoji('🎆', 460, 56, 64),
  ]),
  'events/singles_banner': strip(['#3a4f8c', '#9db4f0'], [
    emoji('🌕', 110, 50, 50),
    emoji('👻', 276, 78, 90, hue=40),
    emoji('🐺', 440, 84, 76),
  ]),
  'events/christmas_banner': strip(['#1d5a7a', '#a8e0f0'], [
    emoji('🎄', 110, 76, 100),
    emoji('🎅', 276, 80, 84),
    emoji('⛄', 440, 84, 80),
    sparkles([[190, 30, 9], [360, 28, 8], [500, 40, 7]]),
  ]),
  'events/sevenday_banner': strip(['#ffb347', '#fff0c4'], [
    emoji('🛍️', 120, 78, 84),
    emoji('🏷️', 276, 70, 70, rotate=12),
    emoji('🎁', 430, 82, 80),
  ]),
  'events/offer_day': svg.document(112, 112, [
    svg.rect(2, 2, 108, 108, '#fff6df', 14, svg.stroke(colors.ink, 2.4)),
    svg.path('M2 30V16Q2 2 16 2H96Q110 2 110 16V30Z', colors.goldDark, svg.stroke(colors.ink, 2.4)),
  ]),
  'events/star': svg.document(64, 64, [pen.glow(32, 32, 30, '#fff6b0'), svg.star(32, 32, 26, 11, colors.gold, 5, svg.stroke(colors.ink, 2.5))]),
})
