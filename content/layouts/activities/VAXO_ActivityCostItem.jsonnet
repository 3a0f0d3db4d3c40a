local ui = import 'kit.libsonnet';

local reward(n) = ui.stack([
  ui.image(null, 'Frame_Quality_1.png', 72),
  ui.image('IMG_Reward_%d' % n, null, 56),
  ui.pin('bottom-right', ui.label('tx_Reward_%d' % n, style='small'), 6, 4),
], name='ICON_bg_%d' % n, width=72, height=72);

ui.cell(540, 110, [
  ui.row([
    ui.column([ui.label('tx_Cost_Progress', size=22, width=96, align='center')], width=96),
    ui.row([reward(n) for n in [1, 2, 3, 4]], gap=6, width=306),
    ui.button('Btn_Get_Reward', '领取奖励', 'gold', width=124, height=60, size=22),
  ], width='fill', height=104, padding=[0, 8], gap=4, skin='card'),
])
