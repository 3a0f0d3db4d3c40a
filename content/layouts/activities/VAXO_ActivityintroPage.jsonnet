local ui = import 'kit.libsonnet';

// The four slots only measure the carousel, which the page lays over them.
local slot(number) = ui.stack([
  ui.image('Activity_0%d' % number, null, 120, 56),
  ui.button('Btn_Goto_Activity_0%d' % number, '前往', width=120, height=56) + ui.hidden,
], width=120, height=56);

ui.dialog('精彩活动', gap=14, children=[
  ui.well(padding=[20, 8], children=[ui.row([slot(n) for n in [1, 2, 3, 4]], gap=12)]),
  ui.image('Activity_IMG', 'events/activity_none.png', 480, 224),
  ui.well(padding=[10, 12], children=[
    ui.label('tx_Activity_Info', '暂无活动', size=22, width=516, lines=4, height=124, align='left', valign='top'),
  ]),
], footer=[ui.button('Btn_Go', '前往', 'gold', width=220)])
