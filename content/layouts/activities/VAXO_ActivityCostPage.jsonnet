local ui = import 'kit.libsonnet';

ui.dialog('消耗有奖', titleName='Message_Tittle', gap=12, children=[
  ui.well(padding=[10, 14], gap=6, children=[
    ui.label('tx_Intro_Time', style='value', width=520, align='left'),
    ui.label('tx_Intro_Info', size=22, width=520, lines=3, height=96, align='left', valign='top'),
  ]),
  ui.column([], name='Fence_bg', width=552, height=460, padding=6, skin='well'),
])
