// The shapes that the kit is made of, for any picture that should look as if it belonged to it.

local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

// Each tone is a face's upper and lower colour, and the shade beneath it.
local tones = {
  gold: [colors.gold, colors.goldDark, '#a85f10'],
  teal: [colors.teal, colors.tealDark, '#15605e'],
  red: ['#ff7a62', '#d8362b', '#8f2018'],
  green: ['#8fe36f', '#3fa63f', '#27702b'],
  blue: ['#74c2ff', '#2f7fdc', '#1d539a'],
  purple: ['#cf9bff', '#8f4fe0', '#5c2c9c'],
  wood: ['#8a6a48', '#5c432c', '#33241a'],
  grey: ['#a39c93', '#77706a', '#4d4843'],
};

local face(tone, pressed=false) =
  svg.gradient('face', if pressed then [tones[tone][1], tones[tone][1]] else tones[tone][:2]);

local inked = svg.stroke(colors.ink, 2);

{
  tones:: tones,
  face:: face,

  // The pictures of an object, with their paths below the interface folder or the kit's own.
  inUiFolder(pictures):: { ['VAXO_ALL/UI_RE/' + name + '.png']: pictures[name] for name in std.objectFields(pictures) },
  inKitFolder(pictures):: self.inUiFolder({ ['kit/' + name]: pictures[name] for name in std.objectFields(pictures) }),

  // A glossy slab on a lip, which sinks onto the lip when pressed.
  slab(width, height, tone, radius=16, pressed=false)::
    local top = if pressed then 4 else 1;
    [
      face(tone, pressed),
      svg.rect(1, top, width - 2, height - 1 - top, tones[tone][2], radius, inked),
      svg.rect(2, top + 1, width - 4, height - 8, 'url(#face)', radius - 1),
      svg.rect(8, top + 4, width - 16, 0.3 * height, '#fff', radius * 0.55, { opacity: if pressed then 0.1 else 0.28 }),
    ],

  // A ball in a golden rim, on a picture of 64 points.
  ball(tone, pressed=false):: [
    face(tone, pressed),
    svg.gradient('rim', if tone == 'grey' then ['#c9c3ba', '#7d766e'] else ['#ffe9a3', '#c08428']),
    svg.circle(32, 34, 29.5, '#000', { opacity: 0.35 }),
    svg.circle(32, 32, 28.5, 'url(#rim)', inked),
    svg.circle(32, 32, 24, 'url(#face)', svg.stroke(tones[tone][2], 1.5)),
    svg.ellipse(32, 20, 15, 9, '#fff', { opacity: if pressed then 0.06 else 0.2 }),
  ],

  // A white sign with a dark edge, from a path of strokes.
  sign(path, width=6):: [svg.line(path, colors.ink, width + 4), svg.line(path, colors.text, width)],

  // A small rounded plate with a word on it.
  badge(width, height, tone, words, size):: svg.document(width, height, [
    face(tone),
    svg.rect(1, 1, width - 2, height - 2, 'url(#face)', height * 0.32, inked),
    svg.rect(4, 3.5, width - 8, height * 0.36, '#fff', height * 0.18, { opacity: 0.25 }),
    svg.text(words, width / 2, height / 2, size),
  ]),

  // The filling of a bar, as a nine-slice.
  barFill(tone):: svg.document(27, 18, [
    face(tone),
    svg.rect(0, 0, 27, 18, 'url(#face)', 6.5),
    svg.rect(4, 2, 19, 4, '#fff', 2, { opacity: 0.35 }),
  ]),
}
