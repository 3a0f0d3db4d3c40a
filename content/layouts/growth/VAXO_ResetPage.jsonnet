// Switching the role's element, taking back its talent points, and the way to a new name.
local ui = import 'kit.libsonnet';

local element(key, name) = ui.column([
  ui.iconButton('Btn_' + key, 'Element_' + key + '.png', size=88),
  ui.text(name, 'small'),
], gap=4);

// How often it was done, and what the next time costs.
local price(count, cost) = ui.row([
  ui.text('已重置', 'quiet'),
  ui.label(count, '0次', 'value', width=88, align='left'),
  ui.spacer(),
  ui.amount('diamond', cost, width=176),
], width='fill');

local spent(icon, name, label) = ui.row([
  ui.icon('equipment/' + icon + '.png', 36),
  ui.text(name),
  ui.label(label, '0', 'value', width=96, align='right'),
], gap=8);

ui.dialog('重置', gap=12, children=[
  ui.card([
    ui.row([ui.heading('精灵属性'), ui.spacer(), ui.label('Label_Element', '', 'good')], width='fill'),
    price('Label_NpReset', 'Label_NpPrice'),
    ui.row([
      element('npoe', '地属性'),
      element('npoo', '水属性'),
      element('npof', '火属性'),
      element('npow', '风属性'),
    ], gap=36),
    ui.text('点击一种精灵，花费钻石切换为它', 'hint'),
  ]),
  ui.card([
    ui.heading('天赋点'),
    price('Label_AttrReset', 'Label_AttrPrice'),
    ui.grid([
      spent('vit', '体力', 'Label_Vit'),
      spent('str', '腕力', 'Label_Str'),
      spent('sta', '耐力', 'Label_Sta'),
      spent('spd', '敏捷', 'Label_Spd'),
    ], 2, gap=24, rowGap=4),
    ui.button('Btn_ResetAttr', '重置天赋点', 'gold', width=240),
  ]),
  ui.card([
    ui.row([
      ui.text('昵称', 'quiet'),
      ui.label('Label_Name', '', 'heading', width='fill', align='left'),
      ui.smallButton('Btn_Rename', '改名', width=120),
    ], width='fill'),
  ]),
])
