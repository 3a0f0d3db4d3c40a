local ui = import 'kit.libsonnet';
local events = import 'events.libsonnet';

local buy(name, text, price) = ui.column([
  ui.button(name, text, 'teal', width=160, size=24),
  ui.row([ui.icon('VAXO_ALL/UI_RE/Currency_90019.png', 28), ui.label(name + '_Price', price, 'value', width=80, align='left')], gap=4),
], gap=4);

ui.dialog('荣耀保卫战', help='Btn_Q', gap=10, children=[
  ui.image(null, 'events/defend_banner.png', 552, 150),
  events.roleHeader([ui.column([
    ui.label('tx_Honor', style='value', width=220, align='right'),
    ui.button('Btn_Rank', '荣誉排行', 'teal', width=160, size=24),
  ], gap=6, align='right')]),
  ui.stack([
    ui.column([
      ui.row([
        ui.label('tx_Time', style='good', width=180),
        ui.button('Btn_Claim', '领取传送符', 'gold', width=180, size=24),
      ], gap=12),
      ui.row([buy('Btn_Buy_One', '购买1个', 'x100'), buy('Btn_Buy_Ten', '购买10个', 'x700')], gap=24),
    ], name='Panel_Fight', width=552, padding=[10, 12], gap=10, skin='well'),
    ui.column([
      ui.text('黑暗魔宠', 'heading'),
      ui.label('tx_Reward_Tip', '保卫战已经结束，荣耀值排名前一百的勇士可以领取奖励！', 'quiet', width=500, lines=2),
      ui.row([ui.text('我的排名：', 'body'), ui.label('tx_Rank', style='value', width=140, align='left')]),
    ], name='Panel_Reward', width=552, height=200, padding=[10, 12], gap=8, skin='well') + ui.hidden,
  ], width=552, height=200),
  ui.stack([
    ui.row([
      ui.button('Btn_Low_Fight', '普通挑战', 'teal', width=200),
      ui.button('Btn_High_Fight', '高级挑战', 'gold', width=200),
    ], name='Panel_Battle', gap=24),
    ui.button('Btn_Final_Reward', '领取奖励', 'gold', width=240) + ui.hidden,
  ], width=552, height=72),
])
