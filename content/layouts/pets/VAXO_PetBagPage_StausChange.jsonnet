local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

local slot(key, caption, icon, action, color) = ui.column(gap=10, children=[
  ui.row([ui.icon(icon), ui.text(caption, 'value')], gap=6),
  ui.stack(name='Panel_' + key, width=176, height=284, skin='well', children=[
    ui.column([ui.icon('add', 56), ui.text('虚位以待', 'quiet')], name='Tip_' + key),
  ]),
  ui.button('Btn_' + key, action, color, width=176),
]);

ui.screen(background=parts.ranch, padding=[48, 8, 24, 8], children=[
  ui.stack([
    ui.title('出战位置'),
    ui.pin('left', ui.helpButton(), 8),
    ui.pin('right', ui.closeButton('Btn_Back'), 8),
  ], width='fill', height=64),
  ui.spacer(40),
  ui.centered(ui.panel(width=624, padding=[20, 16, 24, 16], gap=14, children=[
    ui.area('Panel_InfoBar_Staus', 590, 132) + ui.anchor(0.5, 0),
    ui.heading('为它选择一个位置'),
    ui.row(gap=24, children=[
      slot('Fight1', '一号战宠', 'power', '出战', 'gold'),
      slot('Fight2', '二号战宠', 'power', '出战', 'gold'),
      slot('Ride', '骑宠', 'speed', '骑乘', 'teal'),
    ]),
  ])),
])
