local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

local heading = ui.row([
  ui.image('Pet_Type', null, 40),
  ui.label('Pet_Name', size=28),
  ui.label('Pet_Level', style='value', width=150, align='right'),
  ui.smallButton('Btn_Rename', '改名', 'wood'),
], gap=10);

local paddock = ui.stack([
  ui.image(null, 'pets/paddock.png', 552, 372),
  ui.pin('bottom', ui.image('Pet_Cloud', 'pets/cloud.png', 280, 104) + ui.hidden, dy=50),
  ui.pin('bottom', ui.area('Panel_Figure', 300, 300), dy=4),
  ui.pin('top-left', ui.image('Pet_State', 'PetState_rest.png', 72, 32), 12, 12),
  ui.pin('top-left', ui.icon('lock', 36, 'Pet_Lock'), 90, 10),
  ui.pin('top-right', parts.stars(28), 12, 12),
  ui.pin('left', ui.arrowButton('Btn_Previous', 'left'), 8),
  ui.pin('right', ui.arrowButton('Btn_Next', 'right'), 8),
  ui.pin('bottom-right', ui.smallButton('Btn_Exchange', '融合骑证', 'gold'), 10, 10),
]);

local attributes = ui.well(gap=4, padding=[10, 14], children=[
  ui.row([
    ui.text(attribute.caption, 'quiet'),
    ui.label('Pet_' + attribute.key, size=22),
    ui.text('成长', 'hint'),
    ui.label('Pet_Growth_' + attribute.key, style='good', size=22, width=66, align='right'),
    parts.grade(attribute, 34),
  ], gap=6)
  for attribute in parts.attributes
]);

local talents = ui.well(width=200, height=168, gap=8, justify='center', padding=[10, 14], children=[
  ui.row([parts.element(number, 32), ui.bar('Pet_Element_Bar_' + number, height=22)], gap=4)
  for number in [1, 2]
] + [ui.divider(), parts.skills(40, 14)]);

local action(name, text, color='teal') = ui.button(name, text, color, width='fill');

local skillSetting = ui.stack([
  action('Btn_Skill', '设置技能'),
  ui.label('Skill_Hint', '无法设置技能', 'quiet') + ui.hidden,
]);

ui.dialog('宠物详情', gap=10, children=[
  heading,
  paddock,
  ui.row([ui.text('经验', 'quiet'), ui.bar('Pet_Exp_Bar')]),
  ui.row([attributes, talents], gap=8),
  ui.row([action('Btn_Sell', '出售', 'red'), action('Btn_Lock', '锁定'), skillSetting]),
  ui.row([action('Btn_Feed', '吃肉肉'), action('Btn_Fight', '出战', 'gold')]),
])
