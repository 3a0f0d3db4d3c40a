// Pieces of landscape, shared by the battle backdrops and the world map. Things that stand on the
// ground are drawn with their foot at the origin, to be put down with svg.place.
local svg = import 'art/svg.libsonnet';
local path = svg.path, line = svg.line, circle = svg.circle, ellipse = svg.ellipse, rect = svg.rect;

local faint(opacity) = { opacity: opacity };

// A fixed number in [0, 1) for each n, so that a drawing is the same at every build.
local noise(n) = local wave = std.sin(n * 12.9898) * 43758.5453; wave - std.floor(wave);

{
  faint:: faint,

  // Calls draw(x, y, chance) at `count` spots of the box [x, y, width, height], from back to front.
  scatter(seed, count, box, draw):: [
    draw(
      std.floor(box[0] + box[2] * ((i * 0.618 + seed * 0.37 + 0.2 * noise(seed + i)) % 1)),
      std.floor(box[1] + box[3] * (i + noise(seed * 3 + i)) / count),
      std.floor(noise(seed * 7 + i) * 100) / 100,
    )
    for i in std.range(0, count - 1)
  ],

  // Puts the thing down at each [x, y, scale]; a negative scale mirrors it.
  plant(thing, spots):: [svg.place(s[0], s[1], thing, std.abs(s[2]), flip=s[2] < 0) for s in spots],

  // A soft pool of light.
  glow(cx, cy, rx, ry, color, opacity=0.8)::
    local id = 'glow' + color[1:] + std.floor(opacity * 100);
    [
      svg.radial(id, [[0, color, opacity], [0.45, color, opacity * 0.45], [1, color, 0]]),
      ellipse(cx, cy, rx, ry, 'url(#' + id + ')'),
    ],

  // Shafts of light that fan out from a point, at the given angles from straight down.
  rays(x, y, length, angles, color, opacity):: [
    svg.gradient('ray', [[0, color, opacity], [1, color, 0]]),
    [
      svg.place(x, y, path('M-5 0H5L' + length / 13 + ' ' + length + 'H' + -length / 13 + 'Z', 'url(#ray)'), rotate=angle)
      for angle in angles
    ],
  ],

  rainbow(cx, cy, radius, band, opacity)::
    local colors = ['#ff7b7b', '#ffb560', '#fff07a', '#8be890', '#7cc8ff', '#b79bff'];
    svg.group([
      local r = radius - i * band;
      line('M' + (cx - r) + ' ' + cy + 'a' + r + ' ' + r + ' 0 0 1 ' + 2 * r + ' 0', colors[i], band + 1)
      for i in std.range(0, 5)
    ], faint(opacity)),

  cloud(light='#fff', shade='#d5ecfb'):: [
    path('M-70 0a20 20 0 0 1 6-39a30 30 0 0 1 48-22a34 34 0 0 1 60 18a22 22 0 1 1 18 43Z', shade),
    path('M-76-9a18 18 0 0 1 12-30a30 30 0 0 1 48-22a34 34 0 0 1 60 18q24-6 30 14q-10 20-34 13q-22 14-46 2q-30 16-70 5Z', light),
  ],
  bird(color):: line('M-12-2q7-7 12 3q5-10 12-3', color, 2.5),
  sparkle(color):: path('M0-9Q1-1 9 0Q1 1 0 9Q-1 1-9 0Q-1-1 0-9Z', color),
  wave(color):: line('M-18 0q6 5 12 0q6 5 12 0q6 5 12 0', color, 2.5),

  mountain(light, shade, snow=null):: [
    path('M-130 0L-62-84L-46-78L0-160L44-96L60-102L130 0Z', light),
    path('M0-160L44-96L60-102L130 0H20L34-44L6-78L14-112Z', shade),
    if snow != null then [
      path('M0-160L-38-92L-18-102L-8-84L6-100L26-82L30-100L44-96Z', snow),
      path('M0-160L14-112L6-100L26-82L30-100L44-96Z', shade, faint(0.35)),
    ],
  ],
  volcano:: [
    path('M-190 0Q-80-50-40-170H40Q80-50 190 0Z', '#9a4f48'),
    path('M14-170H40Q80-50 190 0H50L62-40L28-84Z', '#733b41'),
    line('M-52-110L-78-52M-70-30l-26 22M58-84l22 44', '#b9675a', 4),
    path('M-40-170Q-44-150-50-138Q-38-128-30-146Q-26-90-14-96Q-8-104-6-140Q4-120 12-136Q22-104 32-116Q30-140 46-146L40-170Z', '#ff7a2e'),
    line('M-17-100q-10 30 2 46t-12 44M28-118q14 26 8 44', '#ff7a2e', 6),
    line('M-19-150q0 30 2 50q-10 30 2 46', '#ffd45e', 2.5),
    ellipse(0, -170, 40, 8, '#ffd45e', svg.stroke('#ff7a2e', 4)),
  ],

  palm(leaf='#3fae55', dark='#2b8a4a')::
    local frond(color) = [
      path('M0 0Q34-36 84 6L68 0L66 8L52-3L48 7L36-4L30 6L20-2Z', color),
      line('M4-3Q36-22 72-2', '#fff', 1.5, faint(0.25)),
    ];
    [
      ellipse(14, 0, 40, 8, '#000', faint(0.12)),
      path('M-10 0Q-8-80 22-140L32-136Q8-76 11 0Q0 6-10 0Z', '#b07b48'),
      line('M-8-20l17 2M-5-44l15 3M0-68l14 4M6-92l13 4M14-114l11 4', '#875a34', 2.5),
      [svg.place(27, -140, frond(dark), 0.9, angle, angle < 0) for angle in [42, -42]],
      [svg.place(27, -140, frond(leaf), 1, a[0], a[1]) for a in [[8, false], [-8, true], [-36, false], [38, true]]],
      svg.place(27, -140, frond(leaf), 0.7, -72),
      [circle(at[0], at[1], 7, '#7a4d2a') for at in [[20, -131], [33, -130], [26, -123]]],
    ],
  pine(green='#2f7f78', snow='#f4fbff'):: [
    ellipse(4, 0, 36, 7, '#3a6aa8', faint(0.15)),
    rect(-6, -18, 12, 19, '#6b4a35', 2),
    [
      svg.place(0, tier[0], [
        path('M0-56Q20-20 44 0Q0 14-44 0Q-20-20 0-56Z', green),
        path('M0-56Q20-20 44 0Q24 7 6 7Z', '#000', faint(0.14)),
        path('M0-57Q14-30 32-13Q22-6 14-14Q4-2-6-13Q-20-2-34-11Q-14-30 0-57Z', snow),
      ], tier[1])
      for tier in [[-20, 1], [-52, 0.8], [-82, 0.58]]
    ],
  ],
  tree(leaf='#5cbf55', dark='#3b9a4c', light='#8fdc6a', fruit=null):: [
    ellipse(0, 0, 42, 8, '#000', faint(0.12)),
    path('M-16 1Q-5-10-7-40L-24-66H-14L0-50L14-68H24L7-40Q5-10 16 1Z', '#8a5c38'),
    [circle(c[0], c[1], c[2], dark) for c in [[-34, -74, 25], [34, -74, 25], [0, -80, 30]]],
    [circle(c[0], c[1], c[2], leaf) for c in [[-33, -85, 24], [30, -87, 24], [-2, -102, 33]]],
    [ellipse(c[0], c[1], c[2], c[2] * 0.62, light) for c in [[-12, -118, 15], [-40, -95, 10], [26, -100, 8]]],
    if fruit != null then [
      [circle(c[0], c[1], 5.5, fruit), circle(c[0] - 2, c[1] - 2, 1.6, '#fff')]
      for c in [[-36, -74], [-12, -92], [14, -116], [36, -80], [8, -72]]
    ],
  ],
  bush(leaf, light):: [
    path('M-44 0a17 17 0 0 1 10-28a23 23 0 0 1 42-10a18 18 0 0 1 26 14a13 13 0 0 1 8 24Z', leaf),
    line('M-26-30q6-14 22-13M12-32q10-3 15 5', light, 4),
  ],
  cactus:: [
    ellipse(4, 0, 24, 5, '#000', faint(0.14)),
    line('M0-8V-66M0-26H-14q-8 0-8-8V-48M0-36H14q8 0 8-8V-56', '#4d9a54', 15),
    line('M-3-8V-66M-24-36V-48M20-46V-56', '#7cc46e', 3),
    circle(3, -75, 5, '#ff7fa0'),
  ],
  fern(color):: [
    svg.place(0, 0, [
      path('M0 0Q-20-44 0-84Q20-44 0 0Z', color),
      path('M0 0V-84Q20-44 0 0Z', '#000', faint(0.12)),
    ], 1 - std.abs(angle) / 260, angle)
    for angle in [-68, 68, -36, 36, 0]
  ],
  tuft(color):: path('M-9 0L-12-11L-4-4L0-16L4-4L12-12L9 0Z', color),
  flower(petal, heart='#ffd84d'):: [
    [circle(at[0], at[1], 4, petal) for at in [[0, -5], [5, -1.5], [3, 4], [-3, 4], [-5, -1.5]]],
    circle(0, 0, 2.8, heart),
  ],
  rock(light, shade):: [
    ellipse(3, 0, 36, 6, '#000', faint(0.13)),
    path('M-32 0L-25-22L-6-35L18-29L32 0Q0 6-32 0Z', shade),
    path('M-32 0L-25-22L-6-35L18-29L6-15L-4 2Z', light),
  ],
  crystal(light, shade):: [
    svg.place(shard[0], 0, [
      path('M-9 0L-14-58L0-80L14-58L9 0Z', shade),
      path('M-9 0L-14-58L0-80L2-56L1 0Z', light),
      line('M-9-55L-2-68', '#fff', 2, faint(0.8)),
    ], shard[1], shard[2])
    for shard in [[-12, 0.62, -30], [13, 0.72, 26], [0, 1, -3]]
  ],
  mushroom(cap):: [
    path('M-6 0Q-3-14-5-26H5Q4-12 8 0Q0 4-6 0Z', '#e9e2ff'),
    path('M-24-24Q-20-48 0-48T24-24Q0-16-24-24Z', cap),
    [circle(at[0], at[1], at[2], '#fff', faint(0.8)) for at in [[-11, -32, 3.5], [3, -40, 3], [12, -29, 2.5]]],
  ],
  coral(color):: [
    line('M0-3V-52M0-14Q-22-16-22-42M-20-28Q-34-30-35-40M0-22Q22-24 21-50M19-33Q33-34 35-44M0-38Q-10-42-10-58', color, 9),
    line('M-2-8V-50M-24-34V-42M19-42V-50', '#fff', 2, faint(0.4)),
  ],
  starfish(color):: [svg.star(0, 0, 13, 6, color, more=svg.stroke(color, 4)), circle(0, 0, 2, '#fff', faint(0.7))],
  shell:: [
    path('M-4 6L-14-5Q0-22 14-5L4 6Z', '#ffe9e4', svg.stroke('#e3a69c', 1.5)),
    line('M0 4V-11M-2 4L-7-8M2 4L7-8', '#e3a69c', 1.2),
  ],

  column(height, stone='#f6f0df', shade='#d5caae'):: [
    rect(-13, -height, 26, height, stone),
    rect(5, -height, 8, height, shade),
    line('M-6-12V' + (10 - height) + 'M1-12V' + (10 - height), shade, 1.5),
    rect(-19, -9, 38, 10, stone, 2, svg.stroke(shade, 1.5)),
    rect(-19, -height - 6, 38, 10, stone, 2, svg.stroke(shade, 1.5)),
  ],
  temple:: [
    rect(-66, -84, 132, 76, '#a99cc4'),
    [svg.place(x, -12, $.column(110), 0.6) for x in [-60, -22, 22, 60]],
    path('M-84-82L0-122L84-82Z', '#fffaf0', svg.stroke('#f0bf4c', 5)),
    circle(0, -97, 8, '#5fd2ee', svg.stroke('#f0bf4c', 3)),
    rect(-80, -14, 160, 8, '#fffaf0', 2),
    rect(-90, -7, 180, 8, '#e2d8c0', 2),
  ],
  hut:: [
    ellipse(4, 0, 46, 7, '#000', faint(0.13)),
    rect(-30, -36, 60, 37, '#e2b678', 4),
    path('M-9 1V-16a9 9 0 0 1 18 0V1Z', '#6b4428'),
    path('M-46-28Q-18-46 0-76Q18-46 46-28Q0-18-46-28Z', '#cf9040'),
    line('M-4-62L-24-31M1-60V-28M6-60L25-31', '#a96e2c', 2),
  ],
  lighthouse:: [
    path('M-17 0L-11-80H11L17 0Z', '#fffaf0'),
    path('M-15.5-20L-14-40H14L15.5-20ZM-12.5-60L-11-80H11L12.5-60Z', '#ef5f55'),
    rect(-8, -96, 16, 16, '#ffe680'),
    rect(-15, -83, 30, 5, '#56607a', 2),
    path('M-14-95L0-110L14-95Z', '#ef5f55'),
  ],
  boat:: [
    path('M-26-8H26L17 3H-17Z', '#9a6238'),
    path('M2-56Q24-34 24-12H2Z', '#fffaf0'),
    path('M-2-46Q-10-26-22-12H-2Z', '#ff9c7a'),
  ],
  wreck:: svg.place(0, 0, [
    line('M-6-30V-130M-40-112H30M48-30V-76', '#5d3f30', 6),
    path('M-38-110H28Q36-84 26-62L14-74L6-58L-8-72L-20-56L-34-66Q-28-88-38-110Z', '#f6ead2'),
    path('M-4-130L22-124L-4-117Z', '#ef5f55'),
    path('M-90-52H-52V-38H20L28-26L38-38H66L100-52Q84 4 50 10H-66Q-86-10-90-52Z', '#7d5238'),
    line('M-82-26H16M44-26H84M-74-8H72', '#5d3f30', 2.5),
    [circle(x, -17, 5, '#3b2a24', svg.stroke('#d9a648', 2)) for x in [-48, -18, 12]],
  ], rotate=-10),

  // A piece of land that hangs in the air; its grass is level with the origin.
  skyRock:: [
    path('M-80 0L-58 38L-40 42L-22 78L-6 68L8 100L32 52L52 44L80 0Z', '#b39a9a'),
    path('M80 0L52 44L32 52L8 100L12 44L30 0Z', '#8d7a92'),
    path('M-84 0Q-80-18 0-18T84 0Q78 16 62 10Q48 24 30 14Q10 26-8 15Q-30 26-46 12Q-72 20-84 0Z', '#6fc872'),
    ellipse(0, -4, 76, 12, '#a2e484'),
  ],
}
