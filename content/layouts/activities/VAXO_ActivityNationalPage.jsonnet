local ui = import 'kit.libsonnet';
local events = import 'events.libsonnet';

ui.dialog('国庆活动', help='Btn_Q', gap=10, children=[
  ui.image(null, 'events/national_banner.png', 552, 150),
  events.roleHeader([ui.label('tx_Free_Count', style='good', width=200, align='right')]),
  ui.well(padding=[10, 12], children=[
    ui.row([
      events.shownItem('IMG_Boss', 'tx_Boss_Name'),
      ui.column([ui.text('胜利获得', 'hint'), ui.icon('arrow', 40)], gap=4, width=96),
      events.shownItem('IMG_Src', 'tx_Src_Name'),
      ui.icon('arrow', 40),
      events.shownItem('IMG_Dest', 'tx_Dest_Name'),
    ], gap=8),
    ui.label('tx_Src_Count', style='value', width=520),
  ]),
], footer=[
  ui.button('Btn_Free_Fight', '免费挑战', 'teal', width=170),
  events.diamondButton('Btn_Diamond_Fight', '钻石挑战'),
  ui.button('Btn_Exchange', '兑换', 'teal', width=130),
])
