// Helpers for drawings. Each returns SVG text, and takes as `body` a text or a list of texts
// (lists may nest, and nulls are skipped). Coordinates are points, with y growing downwards.
//
//   local svg = import 'art/svg.libsonnet';
//   {
//     'VAXO_ALL/icons/pets/ice_tiger.png': svg.document(96, 96, [
//       svg.gradient('sky', ['#bfe9ff', '#5db7f0']),
//       svg.circle(48, 48, 44, 'url(#sky)'),
//       svg.outlined(svg.emoji('🐅', 48, 48, 80, hue=170)),
//     ]),
//   }
//
// The % operator and std.format are some hundred times slower than +, so long lists avoid them.

local flat(body) =
  if std.isArray(body) then std.join('', [flat(part) for part in body])
  else if body == null then ''
  else body;

local attributes(values) =
  std.join('', [
    ' ' + name + '="' + values[name] + '"'
    for name in std.objectFields(values)
    if values[name] != null
  ]);

local element(name, values, body=null) =
  '<' + name + attributes(values) + '>' + flat(body) + '</' + name + '>';

// A stop is a colour, [offset, colour] or [offset, colour, opacity]; bare colours spread evenly.
local stops(list) = [
  local stop = if std.isArray(list[i]) then list[i] else [i / (std.length(list) - 1), list[i]];
  '<stop offset="' + stop[0] + '" stop-color="' + stop[1] + '" stop-opacity="' +
  (if std.length(stop) > 2 then stop[2] else 1) + '"/>'
  for i in std.range(0, std.length(list) - 1)
];

// A filter is named after what it does, so equal ones may repeat and different ones never clash.
local filtered(primitives, body, margin=0) =
  local id = 'f' + std.md5(primitives);
  '<filter id="' + id + '" color-interpolation-filters="sRGB" x="' + -margin + '%" y="' + -margin +
  '%" width="' + (100 + 2 * margin) + '%" height="' + (100 + 2 * margin) + '%">' + primitives +
  '</filter><g filter="url(#' + id + ')">' + flat(body) + '</g>';

local colors = {
  wood: '#54402e',
  woodDark: '#382a1e',
  trim: '#d9a648',
  well: '#1f1812',
  ink: '#24170c',
  gold: '#ffd055',
  goldDark: '#e8921c',
  teal: '#4cc5bd',
  tealDark: '#218a86',
  text: '#fff8e7',
  quiet: '#cdbb9b',
  good: '#8fe388',
  alert: '#f0453a',
};

{
  colors:: colors,

  // Any element; `values` is an object of its attributes.
  element:: element,

  // A whole picture of the given size.
  document(width, height, body)::
    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="' +
    width + '" height="' + height + '" stroke-linejoin="round" stroke-linecap="round">' +
    flat(body) + '</svg>',

  // Gradients, used as the fill 'url(#id)'. A linear one runs from top to bottom unless `across`.
  gradient(id, list, across=false)::
    '<linearGradient id="' + id + (if across then '">' else '" x2="0" y2="1">') +
    flat(stops(list)) + '</linearGradient>',
  radial(id, list, cx=0.5, cy=0.5, r=0.5)::
    element('radialGradient', { id: id, cx: cx, cy: cy, r: r }, stops(list)),

  // Shapes. `more` holds further attributes, such as svg.stroke('#000', 2) + { opacity: 0.5 }.
  stroke(color, width):: { stroke: color, 'stroke-width': width },
  rect(x, y, width, height, fill, radius=0, more={})::
    '<rect x="' + x + '" y="' + y + '" width="' + width + '" height="' + height + '" rx="' +
    radius + '" fill="' + fill + '"' + attributes(more) + '/>',
  circle(cx, cy, r, fill, more={}):: self.ellipse(cx, cy, r, r, fill, more),
  ellipse(cx, cy, rx, ry, fill, more={})::
    '<ellipse cx="' + cx + '" cy="' + cy + '" rx="' + rx + '" ry="' + ry + '" fill="' + fill + '"' +
    attributes(more) + '/>',
  path(d, fill, more={}):: '<path d="' + d + '" fill="' + fill + '"' + attributes(more) + '/>',
  line(d, color, width, more={}):: self.path(d, 'none', self.stroke(color, width) + more),
  star(cx, cy, outer, inner, fill, points=5, more={})::
    local corner(i) =
      local radius = if i % 2 == 0 then outer else inner;
      local angle = i * 3.14159265 / points;
      (cx + radius * std.sin(angle)) + ' ' + (cy - radius * std.cos(angle));
    self.path('M' + std.join('L', std.makeArray(2 * points, corner)) + 'Z', fill, more),

  group(body, more={}):: element('g', more, body),

  // Moves the body's origin to (x, y), then turns, scales and mirrors the body about it.
  place(x, y, body, scale=1, rotate=0, flip=false)::
    '<g transform="translate(' + x + ' ' + y + ') rotate(' + rotate + ') scale(' +
    (if flip then -scale else scale) + ' ' + scale + ')">' + flat(body) + '</g>',

  // Turns the hue by degrees and multiplies the saturation and the brightness.
  recolored(body, hue=0, saturation=1, brightness=1)::
    local slope = ' type="linear" slope="' + brightness + '"/>';
    if hue == 0 && saturation == 1 && brightness == 1 then flat(body)
    else filtered(
      '<feColorMatrix type="hueRotate" values="' + hue + '"/>' +
      '<feColorMatrix type="saturate" values="' + saturation + '"/>' +
      '<feComponentTransfer><feFuncR' + slope + '<feFuncG' + slope + '<feFuncB' + slope +
      '</feComponentTransfer>',
      body,
    ),

  // Washes the body with a colour, which also works on greys. An amount of 1 leaves a silhouette.
  tinted(body, color, amount=0.5):: filtered(
    '<feFlood flood-color="' + color + '" flood-opacity="' + amount + '"/>' +
    '<feComposite operator="atop" in2="SourceGraphic"/>',
    body,
  ),

  // A glyph of the colour-emoji font, centred on (cx, cy) and about `size` high and wide.
  emoji(glyph, cx, cy, size, hue=0, saturation=1, brightness=1, rotate=0, flip=false)::
    local image = '<image href="emoji:' + glyph + '" x="-68" y="-64" width="136" height="128"/>';
    self.recolored(self.place(cx, cy, image, size / 128, rotate, flip), hue, saturation, brightness),

  // Draws a line around whatever the body covers.
  outlined(body, color=colors.ink, width=2):: filtered(
    '<feGaussianBlur in="SourceAlpha" stdDeviation="' + width * 0.7 + '"/>' +
    '<feComponentTransfer result="grown"><feFuncA type="linear" slope="12" intercept="-0.4"/>' +
    '</feComponentTransfer><feFlood flood-color="' + color + '"/>' +
    '<feComposite operator="in" in2="grown"/><feComposite in="SourceGraphic"/>',
    body,
    margin=25,
  ),

  shadowed(body, dy=3, blur=2, opacity=0.4, color='#000'):: filtered(
    '<feGaussianBlur in="SourceAlpha" stdDeviation="' + blur + '"/>' +
    '<feOffset dy="' + dy + '" result="shade"/>' +
    '<feFlood flood-color="' + color + '" flood-opacity="' + opacity + '"/>' +
    '<feComposite operator="in" in2="shade"/><feComposite in="SourceGraphic"/>',
    body,
    margin=40,
  ),
  glowing(body, color, blur=5):: self.shadowed(body, 0, blur, 1, color),
  blurred(body, blur):: filtered('<feGaussianBlur stdDeviation="' + blur + '"/>', body, margin=50),

  // Text in the game's font, whose middle is at height y. `anchor` is 'start', 'middle' or 'end';
  // an `outline` of null leaves it bare.
  text(words, x, y, size, fill=colors.text, outline=colors.ink, outlineWidth=size / 10, anchor='middle')::
    local glyphs(paint) =
      '<text x="' + x + '" y="' + (y + 0.37 * size) + '" font-family="Noto Sans CJK SC" ' +
      'font-weight="bold" font-size="' + size + '" text-anchor="' + anchor + '" ' + paint + '>' +
      words + '</text>';
    (if outline == null then ''
     else glyphs('fill="' + outline + '" stroke="' + outline + '" stroke-width="' + 2 * outlineWidth + '"')) +
    glyphs('fill="' + fill + '"'),
}
