// The pictures of the role's growth: the emblem of a beaten spirit king.

local svg = import 'art/svg.libsonnet';
local shapes = import 'kit/shapes.libsonnet';

local emblem = svg.document(220, 220, [
  svg.radial('halo', [[0.2, '#fff3b0', 0.9], [1, '#ffd055', 0]]),
  svg.circle(110, 110, 108, 'url(#halo)'),
  svg.star(110, 110, 92, 40, '#ffd055', 8, svg.stroke('#e8921c', 3) + { opacity: 0.5 }),
  svg.outlined(svg.emoji('👑', 110, 104, 120)),
]);

shapes.inUiFolder({ 'growth/king_beaten': emblem })
