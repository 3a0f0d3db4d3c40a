local ui = import 'kit.libsonnet';
local events = import 'events.libsonnet';

ui.dialog('光棍节活动', help='Btn_Q', gap=10, children=[
  ui.image(null, 'events/singles_banner.png', 552, 150),
  events.roleHeader([ui.label('tx_Free_Count', style='good', width=200, align='right')]),
  ui.well(padding=[10, 12], children=[
    ui.text('挑战光明之影，有机会获得以下宠物的碎片', 'quiet'),
    ui.row([events.shownItem('IMG_Boss_%d' % n, 'tx_Boss_Name_%d' % n) for n in [1, 2, 3]], gap=24),
  ]),
], footer=[
  ui.button('Btn_Free_Fight', '免费挑战', 'teal', width=170),
  events.diamondButton('Btn_Diamond_Fight', '钻石挑战'),
  ui.button('Btn_Exchange', '兑换', 'teal', width=130),
])
