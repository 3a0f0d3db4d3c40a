// Buttons, tabs, bars and inputs, in all their states.

local svg = import 'art/svg.libsonnet';
local shapes = import 'shapes.libsonnet';
local colors = svg.colors;

local button(tone, pressed=false) = svg.document(72, 63, shapes.slab(72, 63, tone, pressed=pressed));

local round(name, tone, sign) = {
  [name]: svg.document(64, 64, [shapes.ball(tone), sign]),
  [name + '_pressed']: svg.document(64, 64, svg.place(2, 3, [shapes.ball(tone, true), sign], 0.94)),
  [name + '_disabled']: svg.document(64, 64, [shapes.ball('grey'), svg.group(sign, { opacity: 0.6 })]),
};

local tab(tone, edge) = svg.document(60, 57, [
  shapes.face(tone),
  svg.path('M1 50V19Q1 1 19 1H41Q59 1 59 19V50Q59 56 53 56H7Q1 56 1 50Z', 'url(#face)', svg.stroke(colors.ink, 2)),
  svg.line('M4 19Q4 4 19 4H41Q56 4 56 19', edge, 2),
]);

local checkBox(edge) = svg.document(56, 56, [
  svg.rect(6, 6, 44, 44, colors.ink, 12),
  svg.rect(9, 9, 38, 38, colors.well, 9, svg.stroke(edge, 3)),
]);

local checkMark(color) =
  local tick = 'M17 28L26 38L44 14';
  svg.document(56, 56, [svg.line(tick, colors.ink, 11), svg.line(tick, color, 7)]);

local thumb(tone, pressed=false) = svg.document(56, 56, svg.place(4, 4, shapes.ball(tone, pressed), 0.75));

shapes.inKitFolder(
  { ['button_' + tone]: button(tone) for tone in ['gold', 'teal', 'red', 'wood'] } +
  { ['button_' + tone + '_pressed']: button(tone, true) for tone in ['gold', 'teal', 'red', 'wood'] } +
  { ['bar_' + tone]: shapes.barFill(tone) for tone in ['green', 'gold', 'red', 'blue', 'teal', 'purple'] } +
  round('round', 'wood', '') +
  round('close', 'red', shapes.sign('M23 23L41 41M41 23L23 41')) +
  round('help', 'teal', svg.text('?', 32, 32, 36)) +
  round('back', 'teal', shapes.sign('M30 21L19 32L30 43M20 32H45')) +
  round('left', 'gold', shapes.sign('M36 21L25 32L36 43')) +
  round('right', 'gold', shapes.sign('M28 21L39 32L28 43')) +
  round('up', 'gold', shapes.sign('M21 36L32 25L43 36')) +
  round('down', 'gold', shapes.sign('M21 28L32 39L43 28')) +
  round('plus', 'green', shapes.sign('M21 32H43M32 21V43')) +
  round('minus', 'red', shapes.sign('M21 32H43')) +
  {
    button_disabled: button('grey'),
    tab: tab('wood', '#a9855a'),
    tab_selected: tab('gold', '#fff0b8'),
    bar_track: svg.document(33, 24, svg.rect(1, 1, 31, 22, '#2a2018', 8, svg.stroke('#0f0b07', 2))),
    check_box: checkBox(colors.trim),
    check_box_pressed: checkBox(colors.text),
    check_box_disabled: checkBox('#77706a'),
    check_mark: checkMark(colors.good),
    check_mark_disabled: checkMark('#a39c93'),
    thumb: thumb('teal'),
    thumb_pressed: thumb('teal', true),
    thumb_disabled: thumb('grey'),
    red_dot: svg.document(28, 28, [
      shapes.face('red'),
      svg.circle(14, 15, 12.5, '#000', { opacity: 0.35 }),
      svg.circle(14, 14, 10.5, 'url(#face)', svg.stroke(colors.text, 3)),
    ]),
  }
)
