// One pet of the handbook: its figure, elements, stars, home map, story and learnable skills.
local ui = import 'kit.libsonnet';

local element(number) = ui.row([
  ui.image('Image_Element' + number, 'Element_npoe.png', 40),
  ui.label('Label_Element' + number, '0', 'value', width=48, align='left'),
], gap=6);

local skill(number) = ui.imageButton('Btn_Skill' + number, 'ICON_NoSkill.png', 72);

ui.dialog('', titleName='Label_Name', close='Btn_Back', gap=12, children=[
  ui.row(width='fill', gap=16, align='top', children=[
    ui.stack(width=300, height=300, children=[
      ui.skin(null, 'well'),
      ui.area('Panel_Animation', 300, 300),
      ui.pin('top-left', ui.image('Image_Got', 'Pet_HandBookPage_getpet.png', 72, 30), 10, 10),
    ]),
    ui.column(width='fill', gap=10, align='left', children=[
      ui.row([ui.image('Image_Type', 'PetType_1.png', 48), ui.row([ui.image('Image_Star' + n, 'pets_015.png', 30) for n in [1, 2, 3, 4, 5]], gap=2)], gap=8),
      ui.text('主要属性', 'hint'),
      element(1),
      element(2),
      ui.text('出没地图', 'hint'),
      ui.label('Label_Map', '未知', 'good', width=220, align='left'),
    ]),
  ]),
  ui.well([ui.label('Label_Intro', '', 'body', size=22, lines=4, width=520, height=124, valign='top')]),
  ui.column(gap=6, children=[
    ui.text('可学技能', 'hint'),
    ui.row([skill(n) for n in [1, 2, 3, 4, 5]], gap=16),
  ]),
], footer=[
  ui.button('Btn_Pieces', '碎片兑换', width=200),
  ui.button('Btn_ChangeBattleMap', '前往捕捉', 'gold', width=200),
])
