local ui = import 'kit.libsonnet';

local goods(i) = ui.column([
  ui.stack([
    ui.image(null, 'Frame_Quality_4.png', 96),
    ui.image('ICON_Goods_' + i, 'public_empty.png', 76),
    ui.pin('bottom', ui.label('tx_Goods_Count_' + i, style='small', width=84, align='right'), dy=6),
  ], width=96, height=96),
  ui.label('tx_Goods_Name_' + i, style='small', width=160),
  ui.button('Btn_Exchange_' + i, '兑换', 'gold', width=160, height=56, size=22),
], gap=6, name='Panel_Goods_' + i, width=168, padding=[8, 0], skin='card');

ui.dialog('金蛋兑换', gap=12, children=[
  ui.row([ui.image('IMG_Token', 'public_empty.png', 50), ui.label('tx_Token_Count', 'x0', 'value', width=160, align='left')]),
  ui.grid([goods(i) for i in std.range(1, 6)], 3, gap=12),
  ui.label('tx_Store_Intro', '', 'quiet', width=540, lines=3),
])
