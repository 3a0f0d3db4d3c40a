// The inked, flat-coloured style in which all our own figures are drawn.
local svg = import '../art/svg.libsonnet';

local kInk = '#3a2418';
local outline(width) = ' stroke="' + kInk + '" stroke-width="' + width + '" stroke-linejoin="round"';
local ellipse(x, y, rx, ry, fill) = '<ellipse cx="' + x + '" cy="' + y + '" rx="' + rx + '" ry="' + ry + '" fill="' + fill + '"';

{
  ink:: kInk,
  skin:: '#ffdcb4',

  /// The colour families of dyed and drawn creatures.
  palettes:: {
    green: { dark: '#22702f', mid: '#58c04a', light: '#cdf59a' },
    blue: { dark: '#1a4fa8', mid: '#3f9df2', light: '#bfeaff' },
    red: { dark: '#a01f1a', mid: '#f2552c', light: '#ffd27a' },
    gold: { dark: '#b87410', mid: '#ffcb30', light: '#fff6bd' },
    violet: { dark: '#55289c', mid: '#a06af0', light: '#e9d4ff' },
    pink: { dark: '#c2417c', mid: '#ff94bf', light: '#ffe6f0' },
    ice: { dark: '#4f8fc0', mid: '#b4e6fa', light: '#f2fcff' },
    white: { dark: '#a39cb4', mid: '#f2eff5', light: '#ffffff' },
    night: { dark: '#251e48', mid: '#544a98', light: '#aca0f0' },
  },

  shape(path, fill, width=2.6):: '<path d="' + path + '" fill="' + fill + '"' + outline(width) + '/>',
  oval(x, y, rx, ry, fill, width=2.6)::
    ellipse(x, y, rx, ry, fill) + outline(width) + '/>',

  /// Shapes without an outline, for shading and markings.
  patch(path, fill, opacity=1):: '<path d="' + path + '" fill="' + fill + '" opacity="' + opacity + '"/>',
  spot(x, y, rx, ry, fill, opacity=1)::
    ellipse(x, y, rx, ry, fill) + ' opacity="' + opacity + '"/>',

  line(path, colour=kInk, width=2.4)::
    '<path d="' + path + '" fill="none" stroke="' + colour + '" stroke-width="' + width
    + '" stroke-linecap="round" stroke-linejoin="round"/>',
  /// A thick line with an outline, such as an arm or a staff.
  rod(path, colour, width):: $.line(path, kInk, width + 5) + $.line(path, colour, width),

  /// A round light that fades towards its edge.
  glow(x, y, radius, colour, opacity=0.9)::
    local id = 'glow' + colour[1:];
    svg.radial(id, [[0.3, colour], [1, colour, 0]]) + $.spot(x, y, radius, radius, 'url(#' + id + ')', opacity),

  /// A four-pointed twinkle.
  sparkle(x, y, radius, fill='#fff')::
    $.moved(x, y, radius / 10, $.patch('M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10z', fill)),

  /// A large, glossy eye that looks to the right.
  eye(x, y, radius, iris)::
    $.spot(x, y, radius * 0.78, radius, kInk)
    + $.spot(x + radius * 0.05, y + radius * 0.35, radius * 0.54, radius * 0.5, iris)
    + $.spot(x + radius * 0.22, y - radius * 0.4, radius * 0.32, radius * 0.34, '#fff'),
  blush(x, y, radius):: $.spot(x, y, radius, radius * 0.6, '#ff7d7d', 0.5),

  moved(x, y, scale, markup):: svg.place(x, y, markup, scale),
  turned(degrees, x, y, markup):: '<g transform="rotate(' + degrees + ' ' + x + ' ' + y + ')">' + markup + '</g>',
  /// The markup and its mirror image about the vertical line at `x`.
  mirrored(x, markup):: markup + '<g transform="translate(' + 2 * x + ' 0) scale(-1 1)">' + markup + '</g>',
}
