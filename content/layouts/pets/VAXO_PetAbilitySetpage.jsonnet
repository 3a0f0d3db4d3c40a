// A pet's three skill places, which open at levels 10, 20 and 30.
local ui = import 'kit.libsonnet';

local slot(n) = ui.stack(width='fill', height=124, children=[
  ui.row(name='Slot_Lock_' + n, skin='well', width='fill', height=124, justify='center', children=[
    ui.label('Slot_LockText_' + n, '宠物%d级开放此技能位' % (10 * n), 'quiet', width='fill', align='center'),
  ]),
  ui.row(name='Slot_Panel_' + n, skin='card', width='fill', height=124, padding=[8, 16], children=[
    ui.imageButton('Slot_Icon_' + n, 'ICON_NoSkill.png', 100),
    ui.column([
      ui.label('Slot_Name_' + n, size=26, width=240, align='left'),
      ui.label('Slot_Tier_' + n, style='value', width=240, align='left'),
    ], gap=6, align='left'),
    ui.spacer(),
    ui.arrowButton('Slot_Up_' + n, 'up'),
  ]),
]);

ui.dialog('设置技能', close='Btn_Back', children=[
  ui.label('Pet_Name', style='heading', width='fill', align='center'),
  slot(1),
  slot(2),
  slot(3),
  ui.text('点击箭头可调整出招顺序', 'quiet', size=22),
], footer=[
  ui.button('Btn_Change', '更换技能'),
  ui.button('Btn_Clear', '清空', 'red'),
  ui.button('Btn_SaveSkills', '确定', 'gold'),
])
