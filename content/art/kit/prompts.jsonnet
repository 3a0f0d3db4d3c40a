// The backings of notices, and what the tutorial points with.

local svg = import 'art/svg.libsonnet';
local shapes = import 'shapes.libsonnet';
local colors = svg.colors;

local fading(id, color, opacity) =
  svg.gradient(id, [[0, color, 0], [0.22, color, opacity], [0.78, color, opacity], [1, color, 0]], across=true);

shapes.inUiFolder({
  public_empty: svg.document(12, 12, []),

  // Notices stretch the 113 x 25 points in its middle, which begin at (50, 18).
  public_036: svg.document(213, 61, [
    fading('band', '#120c07', 0.85),
    fading('edge', colors.trim, 0.9),
    svg.rect(0, 6, 213, 49, 'url(#band)'),
    svg.rect(0, 6, 213, 1.5, 'url(#edge)'),
    svg.rect(0, 53.5, 213, 1.5, 'url(#edge)'),
  ]),

  msg_bg: svg.document(240, 24, [fading('band', '#120c07', 0.8), svg.rect(0, 0, 240, 24, 'url(#band)')]),

  // The fingertip is the middle of the lower edge.
  Finger: svg.document(96, 104, svg.outlined([
    svg.gradient('glove', ['#ffffff', '#ffe6bd']),
    svg.path(
      'M34 18Q24 26 18 40Q12 54 20 57Q27 59 39 44V91A9 9 0 0 0 57 91V66Q64 73 69 63Q77 68 80 57Q89 59 88 46Q87 28 76 18Z',
      'url(#glove)',
    ),
    svg.line('M57 66V54M69 63V52M80 57V48', '#c79f68', 2.5),
    svg.rect(30, 4, 50, 16, colors.teal, 6, svg.stroke(colors.ink, 2)),
  ], width=2.5)),

  UI_Reminder_Light: svg.document(48, 48, [
    svg.radial('glow', [[0, '#fffbe0', 1], [0.35, colors.gold, 0.75], [1, colors.goldDark, 0]]),
    svg.circle(24, 24, 24, 'url(#glow)'),
    svg.star(24, 24, 21, 4.5, '#fff', 4),
  ]),

  ICON_QuickSkip: svg.document(152, 96, [
    svg.place(14, 34, shapes.slab(132, 58, 'teal', 20)),
    svg.text('跳过', 62, 61, 26),
    shapes.sign('M100 53L108 61L100 69M114 53L122 61L114 69', 4),
  ]),
})
