local ui = import 'kit.libsonnet';

local reward(n) = ui.column([
  ui.stack([
    ui.image(null, 'Frame_Quality_1.png', 56),
    ui.image('IMG_Reward_%d' % n, null, 44),
  ], width=56, height=56),
  ui.label('tx_Reward_%d' % n, style='small', width=72),
], gap=2, name='ICON_bg_%d' % n, width=72);

ui.cell(540, 110, [
  ui.row([
    ui.label('tx_Cost_Progress', size=20, width=104, align='center'),
    ui.row([reward(n) for n in [1, 2, 3, 4]], gap=2, width=294),
    ui.button('Btn_Get_Reward', '领取奖励', 'gold', width=116, height=60, size=22),
  ], width='fill', height=104, padding=[0, 6], gap=4, skin='card'),
])
