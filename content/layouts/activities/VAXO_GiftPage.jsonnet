local ui = import 'kit.libsonnet';

ui.dialog('福利', help='Btn_Q', gap=12, children=[
  ui.image(null, 'activities/welfare_banner.png', 552, 184) + ui.holding([
    ui.pin('bottom', ui.label('tx_Gift_Mes_01', style='value', width=528), dy=10),
  ]),
  ui.column([ui.list('List_Welfare', width=540, height=220)], name='Fence_bg', padding=6, skin='well'),
])
