// The pictures of the welfare page's rows, the timed gift, the VIP page, the lucky wheel and the
// currency shops.

local pen = import 'animations/pen.libsonnet';
local banner = import 'art/hub/banner.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local emoji(glyph, x, y, size, hue=0, rotate=0) = svg.outlined(svg.emoji(glyph, x, y, size, hue, rotate=rotate), width=2.4);

local rowIcon(tone, glyph, badge=null) = svg.document(84, 84, [
  shapes.face(tone),
  svg.rect(2, 2, 80, 80, 'url(#face)', 16, svg.stroke(colors.trim, 3)),
  emoji(glyph, 42, 44, 54),
  if badge != null then emoji(badge, 64, 64, 28),
]);

local boon(tone, glyph) = svg.document(64, 64, [
  shapes.face(tone),
  svg.rect(2, 2, 60, 60, 'url(#face)', 14, svg.stroke(colors.trim, 2.5)),
  emoji(glyph, 32, 33, 40),
]);

local sparkles(points) = [pen.sparkle(p[0], p[1], p[2]) for p in points];

shapes.inUiFolder({
  ICON_Login_Gift: rowIcon('teal', '💎', '🌅'),
  ICON_MonthCard_Gift: rowIcon('blue', '📅', '💎'),
  ICON_Weekly_Gift: rowIcon('gold', '🗓️', '💎'),
  ICON_Welfare_Gift: rowIcon('red', '⏰', '🎁'),
  ICON_TodayGift_Task: rowIcon('green', '📜', '✔️'),
  ICON_BOSS_Gift: rowIcon('red', '🐲', '💎'),
  ICON_LevelUp_Gift: rowIcon('purple', '⭐', '⬆️'),
  ICON_PlayerGrowup_Gift: rowIcon('green', '🌱', '💎'),
  'activities/gift_code_caption': svg.document(112, 56, [
    shapes.face('purple'),
    svg.rect(2, 2, 108, 52, 'url(#face)', 12, svg.stroke(colors.ink, 2.4)),
    svg.text('礼包码', 56, 29, 24),
  ]),
  'activities/timed_gift_banner': banner(['#ffb86b', '#fff3c9'], [
    pen.glow(276, 70, 90, '#fffbd6'),
    emoji('⏰', 190, 84, 92, rotate=-8),
    emoji('🎁', 350, 96, 96, rotate=6),
    emoji('💎', 460, 110, 46),
    emoji('🍖', 84, 112, 44),
    sparkles([[120, 40, 10], [420, 36, 9], [270, 30, 8]]),
  ]),
  'activities/boon_tasks': boon('green', '📜'),
  'activities/boon_quick': boon('gold', '⚡'),
  'activities/boon_pets': boon('red', '💖'),
  ICON_LuckEnergy: boon('purple', '🍀'),
  ICON_Player_Popularity: boon('gold', '🏅'),
  ICON_Family_Member_Score: boon('teal', '🏰'),
})
