// The plants, stones and fires that the hub's pictures share. Each stands on the point (x, y).

local pen = import 'animations/pen.libsonnet';
local svg = import 'art/svg.libsonnet';

local leafInk = '#2c6a35';
local leafy = svg.stroke(leafInk, 2);
local shadow(rx) = pen.spot(2, 0, rx, rx * 0.3, '#1d4a26', 0.25);

local frond(degrees, fill) = svg.place(0, 0, [
  svg.path('M0 0Q18-20 44 2L35-1L33 5L25-1L21 5L14 0L9 4Z', fill, leafy),
], rotate=degrees);
local fronds = [frond(-62, '#6fd05a'), frond(28, '#3fa648'), frond(-16, '#58c04a')];

{
  stone:: { light: '#e6dcc8', mid: '#c2b49c', dark: '#94846e' },
  wood:: { light: '#dca565', mid: '#b0763e', dark: '#7d4e27' },
  bone:: '#fff6df',

  palm(x, y, scale=1, flip=false):: svg.place(x, y, [
    shadow(22),
    svg.path('M-6 0Q-6-40 9-68L15-66Q4-38 6 0Z', '#c48a4c', svg.stroke('#6e4422', 2)),
    pen.line('M-4-12h8M-3-26l7 1M0-40l6 2M5-54l5 2', '#8f5c2e', 2),
    svg.place(12, -68, [fronds, svg.place(0, 0, fronds, flip=true), pen.oval(-4, 5, 4.5, 4.5, '#8a5526', 1.5), pen.oval(5, 6, 4.5, 4.5, '#8a5526', 1.5)]),
  ], scale, flip=flip),

  tree(x, y, scale=1, tones=['#43a84c', '#74d160']):: svg.place(x, y, [
    shadow(22),
    svg.path('M-6 0L-4-24H4L6 0Z', '#9a6436', svg.stroke('#5d3a1c', 2)),
    svg.path('M-14-18C-34-18-34-44-19-46C-18-68 16-70 19-47C35-45 34-18 14-18Q0-13-14-18Z', tones[0], leafy),
    pen.patch('M-23-34Q-22-44-14-43C-14-62 12-64 15-46Q10-38 0-40Q-8-28-23-34Z', tones[1]),
  ], scale),

  bush(x, y, scale=1, berries=null):: svg.place(x, y, [
    shadow(22),
    svg.path('M-18 0C-28-4-23-18-13-16C-10-28 10-28 12-16C24-18 28-3 18 0Q0 4-18 0Z', '#4fb44e', leafy),
    pen.patch('M-10-15C-7-24 7-24 9-15Q0-11-10-15Z', '#85db6a'),
    if berries != null then [svg.circle(at[0], at[1], 2.6, berries) for at in [[-13, -7], [1, -6], [13, -9], [-2, -17]]],
  ], scale),

  rock(x, y, scale=1):: svg.place(x, y, [
    svg.path('M-18 0L-14-14L-2-21L12-16L19-1Q0 5-18 0Z', $.stone.mid, svg.stroke('#5f5140', 2)),
    pen.patch('M-12-13L-2-19L10-15L0-9Z', $.stone.light),
    pen.patch('M0-9L11-15L17-2L3 1Z', $.stone.dark, 0.6),
  ], scale),

  flower(x, y, colour):: svg.place(x, y, [svg.star(0, 0, 4, 2.6, colour, 5, svg.stroke(colour, 2.5)), svg.circle(0, 0, 1.8, '#ffb52e')]),
  tuft(x, y):: svg.place(x, y, pen.line('M-3 0l-3-6M0 0v-9M3 0l3-6', '#4fa843', 2)),

  flame(x, y, scale=1, tones=['#ff7a24', '#ffe14d']):: svg.place(x, y, [
    pen.glow(0, -10, 20, tones[1], 0.55),
    pen.shape('M0 0C-13 0-11-12-6-17Q-5-12-3-12Q-4-21 3-27C2-19 10-16 10-8Q9 0 0 0Z', tones[0], 1.8),
    pen.patch('M0-1C-7-2-4-9 1-14C2-9 8-3 0-1Z', tones[1]),
  ], scale),

  torch(x, y, height=30, tones=['#ff7a24', '#ffe14d']):: svg.place(x, y, [
    pen.rod('M0 0V' + -height, $.wood.mid, 3),
    $.flame(0, -height - 3, 0.8, tones),
    svg.place(0, -height, pen.shape('M-8-4H8Q7 5 0 5Q-7 5-8-4Z', $.stone.dark, 2)),
  ]),

  pennant(x, y, height, colour, flip=false):: svg.place(x, y, [
    pen.rod('M0 0V' + -height, $.wood.light, 1.5),
    svg.place(1, -height, pen.shape('M0 0Q12-2 24 6Q12 8 0 15Z', colour, 2)),
  ], flip=flip),

  tusk(x, y, scale=1, flip=false)::
    svg.place(x, y, pen.shape('M-6 0C-16-18-12-38 6-48C-3-34-2-16 7-2Q0 3-6 0Z', $.bone, 2.2), scale, flip=flip),

  // A fair-weather cloud, some 170 points wide.
  cloud(x, y, scale=1):: svg.place(x, y, [
    pen.patch('M-62 0C-92 0-88-34-58-32C-58-60-18-74 0-48C16-62 46-54 48-32C84-42 96 0 62 0Z', '#fff'),
    pen.patch('M-81-13Q-78 0-62 0H62Q78 0 82-12Q62-4 44-13Q24-2 2-14Q-22-1-42-13Q-62-4-81-13Z', '#d8edfb'),
  ], scale),
}
