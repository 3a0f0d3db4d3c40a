// The pictures over the gains box and the fast-fight page. A line of text lies on their lower edge.

local pen = import 'animations/pen.libsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local banner = import 'banner.libsonnet';
local scenery = import 'scenery.libsonnet';

local coin(at) = [pen.oval(at[0], at[1], 10, 8, '#ffcb30', 1.8), pen.spot(at[0] - 1, at[1] - 1, 5, 3.5, '#fff0a0')];

local loot = [
  pen.glow(276, 70, 90, '#fffbd6'),
  pen.shape('M226 80l6-46Q276 12 320 34l6 46Z', scenery.wood.dark),
  pen.shape('M238 76l4-34Q276 26 310 42l4 34Z', '#4a2a16', 1.5),
  pen.turned(24, 306, 80, pen.shape('M301 84V28l5-12l5 12V84Z', '#eaf2fa', 2)),
  std.map(coin, [[276, 60], [260, 66], [292, 66], [244, 76], [308, 76], [268, 76], [286, 77]]),
  svg.rect(222, 80, 108, 50, scenery.wood.mid, 5, svg.stroke(pen.ink, 2.6)),
  pen.line('M224 97H328M224 113H328', scenery.wood.dark, 2),
  [svg.rect(x, 80, 12, 50, '#ffc83a', 2, svg.stroke(pen.ink, 2)) for x in [230, 310]],
  pen.shape('M265 80h22v18l-11 8l-11-8Z', '#ffc83a', 2),
  std.map(coin, [[204, 124], [186, 127], [196, 114], [348, 126]]),
  pen.shape('M384 82c22 8 28 48 0 48s-22-40 0-48Z', '#fff6df', 2.4),
  [pen.spot(at[0], at[1], 5, 5, '#6fd05a') for at in [[379, 101], [392, 114], [377, 120]]],
  scenery.flame(140, 128, 1.5),
  [pen.sparkle(at[0], at[1], at[2]) for at in [[196, 52, 12], [362, 44, 10], [168, 84, 7], [424, 76, 7]]],
];

local hourglass = [
  pen.glow(276, 70, 84, '#fffbd6'),
  pen.line('M110 56h84M134 78h70M100 100h86', '#fff', 5),
  pen.turned(12, 276, 72, svg.group([
    pen.shape('M248 24H304C304 56 282 62 282 72S304 88 304 120H248C248 88 270 82 270 72S248 56 248 24Z', '#dff7ff'),
    pen.patch('M255 42H297Q290 58 278 66V98Q296 104 300 118H252Q256 104 274 98V66Q262 58 255 42Z', '#ffb52e'),
    pen.rod('M242 22h68M242 122h68', scenery.wood.mid, 7),
  ])),
  pen.shape('M384 20L350 76h22l-10 48l46-66h-24l18-38Z', '#ffe14d'),
  [pen.sparkle(at[0], at[1], at[2]) for at in [[212, 30, 10], [434, 44, 10], [430, 98, 7]]],
];

shapes.inUiFolder({
  'hub/gains_banner': banner(['#58b7f5', '#d9f6ff'], loot),
  'hub/fast_fight_banner': banner(['#ff8a4c', '#ffe6a0'], hourglass),
})
