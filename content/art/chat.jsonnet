// The chat window's handle, tabs and small signs.

local shapes = import 'art/kit/shapes.libsonnet';
local svg = import 'art/svg.libsonnet';
local colors = svg.colors;

local controls = import 'art/kit/controls.jsonnet';

shapes.inUiFolder({
  public_041_up: controls['VAXO_ALL/UI_RE/kit/tab_selected.png'],
  public_043_up: controls['VAXO_ALL/UI_RE/kit/tab.png'],

  'chat/handle': svg.document(36, 88, [
    shapes.face('teal'),
    svg.path('M-4 2L24 12Q34 16 34 26V62Q34 72 24 76L-4 86Z', 'url(#face)', svg.stroke(colors.ink, 2.5)),
    svg.line('M0 7L22 15Q30 18 31 26', '#fff', 2, { opacity: 0.45 }),
    svg.path(
      'M9 25H23Q29 25 29 31V38Q29 44 23 44H15L8 50V44Q3 43 3 38V31Q3 25 9 25Z', colors.text, svg.stroke(colors.ink, 2)
    ),
    [svg.circle(x, 34.5, 2, colors.tealDark) for x in [10, 16, 22]],
    svg.line('M13 57L20 63L13 69', colors.text, 3.5),
  ]),

  'chat/delete': svg.document(64, 64, [
    shapes.ball('wood'),
    svg.path('M14 32L25 21H47V43H25Z', colors.text, svg.stroke(colors.ink, 2)),
    svg.line('M30 27L40 37M40 27L30 37', colors.ink, 3),
  ]),

  'chat/room_open': svg.document(24, 24, [
    shapes.face('green'),
    svg.circle(12, 12, 9, 'url(#face)', svg.stroke(colors.ink, 2)),
    svg.ellipse(10, 8.5, 3.5, 2, '#fff', { opacity: 0.6 }),
  ]),
})
