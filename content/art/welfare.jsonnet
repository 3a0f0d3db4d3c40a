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

// The wheel, 440 points across: twelve wedges, the first centred at the top, the others clockwise.
local wheelCentre = 220;
local rad(degrees) = degrees * 3.14159265358979 / 180;
local onRim(degrees, radius) = [wheelCentre + radius * std.sin(rad(degrees)), wheelCentre - radius * std.cos(rad(degrees))];
local wedge(i, fill) =
  local from = onRim(30 * i - 15, 200);
  local to = onRim(30 * i + 15, 200);
  svg.path('M220 220L%f %fA200 200 0 0 1 %f %fZ' % [from[0], from[1], to[0], to[1]], fill, svg.stroke(colors.trim, 2));

local wheel = svg.document(440, 440, [
  svg.circle(220, 220, 216, colors.woodDark, svg.stroke(colors.trim, 6)),
  [wedge(i, ['#fff3c9', '#ffd9a0', '#ffe4ef'][i % 3]) for i in std.range(0, 11)],
  svg.circle(220, 220, 56, colors.wood, svg.stroke(colors.trim, 4)),
]);

local lights = svg.document(440, 440, [
  [svg.circle(onRim(15 + 30 * i, 208)[0], onRim(15 + 30 * i, 208)[1], 7, '#fff6b0', svg.stroke(colors.goldDark, 2)) for i in std.range(0, 11)],
]);

local pointer = svg.document(440, 440, [
  svg.path('M220 118L244 196H196Z', shapes.tones.red[1], svg.stroke(colors.ink, 3)),
  svg.circle(220, 220, 44, shapes.tones.red[1], svg.stroke(colors.ink, 3)),
  svg.circle(220, 220, 26, colors.gold, svg.stroke(colors.ink, 2)),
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
  'activities/wheel': wheel,
  'activities/wheel_lights': lights,
  'activities/wheel_pointer': pointer,
  ICON_Player_Popularity: boon('gold', '🏅'),
  ICON_Family_Member_Score: boon('teal', '🏰'),
})
