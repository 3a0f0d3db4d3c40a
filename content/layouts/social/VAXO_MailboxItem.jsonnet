local ui = import 'kit.libsonnet';

ui.cell(536, 136, skin='card', padding=[8, 10], children=[ui.row(gap=10, children=[
  ui.column(width=96, gap=0, children=[
    ui.stack([
      ui.skin(null, 'well', 64, 64),
      ui.image('Player_ICON', null, 84),
    ], width=64, height=64),
    ui.image('Self_VIP_Level', 'Badge_VIP_0.png', 44, 26),
    ui.label('Player_Level', size=20, width=96, align='center'),
  ]),
  ui.label('Mes_Detail', style='small', width='fill', height=120, lines=4, valign='center'),
  ui.column(width=112, gap=8, children=[
    ui.smallButton('Btn_Delete', '删除', width=112),
    ui.smallButton('Btn_Avenge', '复仇', 'gold', width=112),
  ]),
])])
