local ui = import 'kit.libsonnet';

ui.dialog('福利活动', help='Btn_Q', gap=10, children=[
  ui.image(null, 'activities/welfare_banner.png', 552, 184) + ui.holding([
    ui.pin('bottom', ui.label('tx_Gift_Mes_01', style='value', width=528), dy=10),
  ]),
  ui.column(gap=0, children=[
    ui.row([
      ui.tab('Btn_OpenServer', '新服活动'),
      ui.tab('Btn_Activity_Gift', '精彩活动'),
      ui.tab('Btn_Recharge_Gift', 'VIP充值'),
    ], gap=4, width=552),
    ui.column([], name='Fence_bg', width=552, height=440, skin='well'),
  ]),
])
