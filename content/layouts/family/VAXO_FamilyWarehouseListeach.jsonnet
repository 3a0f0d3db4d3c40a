local ui = import 'kit.libsonnet';

ui.cell(160, 270, skin='card', padding=[10, 6], gap=6, children=[
  ui.label('Goods_Name', style='small', width=148, align='center'),
  ui.stack(width=104, height=104, children=[
    ui.image(null, 'Frame_Quality_2.png', 104),
    ui.image('Goods_Icon', null, 80),
    ui.pin('bottom-right', ui.label('Goods_Count_zebtxwd', style='small'), 8, 6),
    ui.pin('top-left', ui.image('Goods_Discount', 'Discount_70.png', 48) + ui.hidden, -10, -8),
  ]),
  ui.label('Goods_Stock', style='hint', width=148, align='center'),
  ui.stack(width=148, height=56, children=[
    ui.smallButton('Btn_Take', '领取', width=136),
    ui.row(gap=2, children=[ui.image('Goods_Funds', 'family/funds.png', 36), ui.smallButton('Btn_Buy', '', 'gold', width=108)]),
  ]),
])
