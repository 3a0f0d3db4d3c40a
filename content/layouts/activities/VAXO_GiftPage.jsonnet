local ui = import 'kit.libsonnet';

local list(name) = ui.list(name, width=540, height=340);

ui.dialog('福利', help='Btn_Q', gap=10, children=[
  ui.image(null, 'activities/welfare_banner.png', 552, 184) + ui.holding([
    ui.pin('bottom', ui.label('tx_Gift_Mes_01', style='value', width=528), dy=8),
  ]),
  ui.column(gap=0, children=[
    ui.row([
      ui.tab('Btn_Welfare', '每日福利'),
      ui.tab('Btn_Adventure', '冒险成长'),
      ui.tab('Btn_Vip', 'VIP福利'),
    ], gap=4, width=552),
    ui.column([ui.stack([list('List_Welfare'), list('List_Adventure'), list('List_Vip')])],
              name='Fence_bg', padding=6, width=552, skin='well'),
  ]),
  ui.row([
    ui.image('IMG_CDK_Title', 'activities/gift_code_caption.png', 112, 56),
    ui.skin('IMG_CDK_Bg', 'well', 232, 60) + ui.holding([
      ui.editBox('TextField_CDK', '输入6位礼包码', width=216),
    ]),
    ui.button('Btn_Exchange', '兑换', 'gold', width=140),
  ], gap=12),
])
