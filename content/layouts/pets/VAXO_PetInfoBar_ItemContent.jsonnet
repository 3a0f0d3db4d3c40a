local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

ui.cell(176, 284, skin='card', padding=[6, 10], gap=3, children=[
  ui.stack([
    ui.image('Pet_Icon', null, 80),
    ui.pin('top-left', parts.weakMark, -4, -2),
    ui.pin('top-right', ui.label('Pet_WeakTime_zebtxwd', '15:00', 'alert', size=20) + ui.hidden, 0, 2),
  ], width='fill'),
  ui.row([ui.text('等级', 'hint'), ui.label('Pet_Level', style='value', width=48)], gap=8),
  ui.row([parts.element(1, 28), parts.element(2, 28)], gap=8),
] + [
  ui.row([
    ui.text(attribute.caption, 'hint'),
    ui.label('Pet_' + attribute.key, style='small', align='right'),
    parts.grade(attribute, 28),
  ], gap=4)
  for attribute in parts.attributes
])
