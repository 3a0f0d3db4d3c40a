// What the icons of things are drawn with. An icon is 96 points square.
local svg = import 'art/svg.libsonnet';

local ink = svg.colors.ink;
local inked = svg.stroke(ink, 2.5);

{
  /// The light, middle and dark shade of a colour.
  shades:: {
    red: ['#ffb09a', '#f0503c', '#a82020'],
    orange: ['#ffe08a', '#ff9a2a', '#c85410'],
    gold: ['#fff3b0', '#ffcb3d', '#d2850f'],
    green: ['#c4f5a0', '#56c452', '#237a3a'],
    teal: ['#c2fbef', '#45cdbd', '#1c7f80'],
    blue: ['#bfe8ff', '#449ff0', '#2250b0'],
    violet: ['#e8ccff', '#a468ee', '#5c30a8'],
    pink: ['#ffe0ec', '#ff85b0', '#c8407a'],
    silver: ['#ffffff', '#cfd8e4', '#8593a8'],
    cream: ['#fffdf2', '#f2e4c2', '#c2a878'],
    brown: ['#d9a468', '#a86c38', '#6a3e1c'],
    night: ['#8c7cb8', '#463a6c', '#221a3a'],
  },

  picture(body):: svg.document(96, 96, body),

  /// The fill that runs through `shades`. Its `gradient` must be somewhere in the picture.
  fill(shades):: 'url(#g' + shades[1][1:] + ')',
  gradient(shades)::
    '<linearGradient id="g' + shades[1][1:] + '" x2="0.7" y2="1"><stop stop-color="' + shades[0] +
    '"/><stop offset="0.45" stop-color="' + shades[1] + '"/><stop offset="1" stop-color="' + shades[2] +
    '"/></linearGradient>',

  // Shaded and outlined shapes.
  shape(d, shades):: $.gradient(shades) + '<path d="' + d + '" fill="' + $.fill(shades) + '" stroke="' + ink + '" stroke-width="2.5"/>',
  ball(x, y, radius, shades):: $.gradient(shades) + svg.circle(x, y, radius, $.fill(shades), inked),
  star(x, y, radius, shades, points=5):: $.gradient(shades) + svg.star(x, y, radius, radius / 2, $.fill(shades), points, inked),
  cord(d, color, width):: svg.line(d, ink, width + 4.5) + svg.line(d, color, width),
  shine(d, width=3):: svg.line(d, '#fff', width, { opacity: 0.7 }),

  /// The body and its mirror image in the icon's vertical axis.
  mirrored(body):: [body, svg.place(96, 0, body, flip=true)],
  /// A whole icon's body, scaled and turned about its centre, which goes to (x, y).
  inset(body, x, y, scale, rotate=0):: svg.place(x, y, svg.place(-48, -48, body), scale, rotate),

  jewel(x, y, radius, shades):: $.ball(x, y, radius, shades) + svg.circle(x - radius / 3, y - radius / 3, radius / 4, '#fff'),
  sparkle(x, y, size, color='#fff')::
    svg.place(x, y, svg.path('M0 -10Q1.5 -1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5 -10 0Q-1.5 -1.5 0 -10Z', color), size / 10),
  sparkles(color='#fff'):: $.sparkle(13, 16, 9, color) + $.sparkle(85, 80, 7, color),
  halo(color)::
    svg.radial('halo', [[0.3, color, 0.85], [1, color, 0]]) + svg.circle(48, 48, 48, 'url(#halo)'),

  /// A wing that spreads up and to the right from the origin, 40 points far.
  wing(shades):: [
    $.shape('M0 0C0 -18 16 -26 40 -36C41 -27 37 -22 32 -19C36 -15 31 -9 25 -8C27 -3 20 1 15 0C13 5 4 6 0 0Z', shades),
    svg.line('M32 -19L18 -14M25 -8L13 -7', shades[2], 1.5),
  ],

  emoji(glyph, size=76, x=48, y=48, hue=0, saturation=1, brightness=1, rotate=0)::
    svg.outlined(svg.emoji(glyph, x, y, size, hue, saturation, brightness, rotate)),

  /// A rounded plate behind an emblem, for skills.
  tile(shades, emblem):: [
    $.gradient(shades),
    svg.rect(3, 3, 90, 90, $.fill(shades), 18, inked),
    svg.star(48, 48, 42, 22, '#fff', 12, { opacity: 0.22 }),
    svg.rect(7, 7, 82, 82, 'none', 14, svg.stroke('#fff', 2) + { opacity: 0.5 }),
    emblem,
  ],

  /// A round medal behind an emblem.
  medal(shades, emblem):: [$.ball(48, 48, 44, $.shades.gold), $.ball(48, 48, 36, shades), emblem],
}
