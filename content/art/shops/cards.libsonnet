// The lucky cards, in a box of 180 x 260 points.
local pen = import 'animations/pen.libsonnet';
local svg = import 'art/svg.libsonnet';

local kGilt = '#ffe9a3';

local blank(tone) = [
  svg.gradient('gilt', ['#fff3c0', '#e0a232', '#ffe08a', '#b8741a']),
  svg.radial('cloth' + tone.mid[1:], [tone.mid, tone.dark], r=0.7),
  svg.rect(2, 2, 176, 256, 'url(#gilt)', 16, svg.stroke(pen.ink, 3)),
  svg.rect(10, 10, 160, 240, 'url(#cloth' + tone.mid[1:] + ')', 10, svg.stroke('#7a4a12', 1.5)),
];

local corners = [
  svg.place(corner[0], corner[1], [
    svg.path('M0 0H26Q24 10 14 10Q10 10 10 14Q10 24 0 26z', kGilt, svg.stroke('#7a4a12', 1)),
    svg.circle(5, 5, 2.2, '#e8412f'),
  ], rotate=corner[2])
  for corner in [[12, 12, 0], [168, 12, 90], [168, 248, 180], [12, 248, 270]]
];

{
  tones:: {
    low: pen.palettes.green,
    mid: pen.palettes.blue,
    high: { dark: '#7a1668', mid: '#f0603a', light: '#ffe9a3' },
    drawn: pen.palettes.violet,
    special: pen.palettes.pink,
  },

  back(tone, emblem, stars=3):: [
    blank(tone),
    svg.star(90, 130, 78, 40, tone.light, 12, { opacity: 0.28 }),
    svg.path('M90 24L160 130L90 236L20 130z', 'none', svg.stroke(kGilt, 1.5) + { opacity: 0.8 }),
    corners,
    svg.circle(90, 130, 52, 'url(#gilt)', svg.stroke(pen.ink, 2)),
    svg.circle(90, 130, 45, tone.dark, svg.stroke('#7a4a12', 1.5)),
    pen.glow(90, 130, 44, tone.light),
    svg.outlined(svg.emoji(emblem, 90, 130, 66), width=1.5),
    [
      svg.star(90 + 26 * (i - (stars - 1) / 2), y, 11, 5, '#ffe066', more=svg.stroke(pen.ink, 1.5))
      for i in std.range(0, stars - 1)
      for y in [54, 208]
    ],
    [pen.sparkle(at[0], at[1], at[2]) for at in [[32, 76, 6], [150, 88, 5], [34, 180, 4], [148, 184, 7]]],
    svg.path('M12 110V20Q12 12 20 12H120z', '#fff', { opacity: 0.1 }),
  ],

  // A sunlit stage for the pet, over a ribbon for its name.
  face(tone):: [
    blank(tone),
    svg.radial('stage', ['#ffffff', '#fff6d8', tone.light], cy=0.55, r=0.65),
    svg.path('M16 206V74Q16 20 90 18Q164 20 164 74V206z', 'url(#stage)', svg.stroke(kGilt, 2)),
    svg.star(90, 116, 72, 34, '#ffd75e', 14, { opacity: 0.22 }),
    svg.ellipse(90, 188, 62, 11, tone.mid, { opacity: 0.35 }),
    corners,
    svg.path('M14 208H166L160 222L166 236H14L20 222z', tone.dark, svg.stroke(kGilt, 1.8)),
    svg.star(90, 17, 13, 6, '#ffe066', more=svg.stroke(pen.ink, 1.2)),
  ],

  // A sunburst about (0, 0) that fades outwards. It looks the same after each twelfth of a turn.
  rays(radius, color):: [
    svg.element('radialGradient', { id: 'rays', gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: radius }, [
      svg.element('stop', { offset: stop[0], 'stop-color': color, 'stop-opacity': stop[1] })
      for stop in [[0.3, 0.95], [1, 0]]
    ]),
    [
      svg.place(0, 0, svg.path('M0 0L' + -0.13 * radius + ' ' + -radius + 'H' + 0.13 * radius + 'z', 'url(#rays)'), rotate=30 * ray)
      for ray in std.range(0, 11)
    ],
  ],
}
