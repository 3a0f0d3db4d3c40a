local ui = import 'kit.libsonnet';

local goods(i) = ui.column([
  ui.stack([
    ui.image(null, 'Frame_Quality_4.png', 104),
    ui.imageButton('Btn_Goods_' + i, 'public_empty.png', 104),
    ui.image('IMG_Goods_' + i, 'public_empty.png', 84),
    ui.pin('bottom', ui.label('tx_Goods_Count_' + i, style='small', width=88, align='right'), dy=6),
    ui.pin('top-left', ui.image('IMG_Goods_VIP_' + i, 'public_empty.png', 60, 35) + ui.hidden, -8, -8),
  ], width=104, height=104),
  ui.label('tx_Goods_Name_' + i, style='small', width=160),
  ui.button('Btn_Buy_' + i, '0钻石', 'gold', width=160, height=56, size=22),
], gap=6, name='Panel_Goods_' + i, width=168, padding=[8, 0], skin='card');

ui.dialog('商城', titleName='tx_Title', help='Btn_Q', gap=12, children=[
  ui.stack([
    ui.row([ui.text('VIP等级', 'quiet'), ui.image('IMG_VIP_Badge', 'Badge_VIP_0.png', 96, 56)],
           name='Panel_VIP', height=64),
    ui.row([ui.image('IMG_Currency', 'public_empty.png', 56), ui.label('tx_Currency_Count', '0', 'value', width=180, align='left')],
           name='Panel_Currency', height=64),
  ], width=552, height=72),
  ui.grid([goods(i) for i in std.range(1, 6)], 3, gap=12),
])
