// The leaderboards' podium, medals and tabs.
local land = import 'art/islands/scenery.libsonnet';
local controls = import 'art/kit/controls.jsonnet';
local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;
local inked = svg.stroke(colors.ink, 1.5);

local metals = [['#ffe680', '#e8a01c'], ['#f4f8fc', '#9aa8b8'], ['#f5b888', '#b4662e']];
local metal(place) = 'url(#metal' + place + ')';
local shine = [svg.gradient('metal' + place, metals[place - 1]) for place in [1, 2, 3]];

local medal(place) = svg.document(36, 40, [
  shine,
  svg.path('M5 1H15L22 16H13Z', '#4d9be8', inked),
  svg.path('M31 1H21L14 16H23Z', '#ef5f55', inked),
  svg.circle(18, 25, 13.5, metal(place), inked),
  svg.star(18, 25.5, 9, 4, '#fff', more={ opacity: 0.85 }),
]);

local cup(place) = [
  svg.line('M-20-52h-12q0 22 18 24M20-52h12q0 22-18 24', metals[place - 1][1], 5),
  svg.path('M-22-60H22Q22-26 5-20V-10H14V0H-14V-10H-5V-20Q-22-26-22-60Z', metal(place), inked),
  svg.star(0, -42, 10, 4.5, '#fff', more={ opacity: 0.85 }),
];

local step(place, x, height, scale) = svg.place(x, 156 - height, [
  svg.rect(-62, 0, 124, height + 8, metal(place), 6, inked),
  svg.rect(-58, 3, 116, 5, '#fff', 2.5, { opacity: 0.5 }),
  svg.text(place, 0, height / 2 + 2, 28),
  svg.place(0, 0, cup(place), scale),
]);

local confetti(x, y, chance) =
  svg.place(x, y, svg.rect(-4, -2, 8, 4, ['#ffd055', '#4cc5bd', '#ff8fa8', '#fff'][x % 4], 1), rotate=180 * chance);

local podium = svg.document(552, 156, [
  shine,
  svg.gradient('hall', ['#3a2a78', '#a0489a']),
  svg.element('clipPath', { id: 'frame' }, svg.rect(0, 0, 552, 156, '#000', 16)),
  svg.group([
    svg.rect(0, 0, 552, 156, 'url(#hall)'),
    land.rays(276, -60, 300, [-48, -24, 0, 24, 48], '#fff3b0', 0.7),
    land.scatter(2, 44, [0, 4, 552, 130], confetti),
    [
      svg.place(if side then 552 else 0, 0, [
        svg.path('M0 0H84Q70 70 22 100Q36 130 34 156H0Z', '#c8402f', inked),
        svg.line('M56 0Q48 60 16 96M28 0Q26 56 10 94M14 108V156', '#8f2018', 3),
        svg.line('M0 102L22 100', colors.gold, 6),
      ], flip=side)
      for side in [false, true]
    ],
    step(2, 152, 50, 0.95),
    step(3, 400, 40, 0.85),
    step(1, 276, 68, 1.25),
  ], { 'clip-path': 'url(#frame)' }),
  svg.rect(1.5, 1.5, 549, 153, 'none', 15, svg.stroke(colors.trim, 3)),
]);

shapes.inUiFolder({ ['arena/medal_' + place]: medal(place) for place in [1, 2, 3] } + {
  'arena/podium': podium,
  'arena/own_row': svg.document(536, 42, svg.rect(1, 1, 534, 40, '#1d6a66', 10, svg.stroke(colors.teal, 2))),
  public_070_over_low: controls['VAXO_ALL/UI_RE/kit/tab_selected.png'],
  public_071_up_low: controls['VAXO_ALL/UI_RE/kit/tab.png'],
})
