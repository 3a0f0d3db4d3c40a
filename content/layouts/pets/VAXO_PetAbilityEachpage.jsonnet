// One skill: its icon, name and tier. A touch beside the icon reaches the cell's own hotspot.
local ui = import 'kit.libsonnet';

ui.cell(128, 184, skin='card', gap=2, children=[
  ui.at(0, 0, ui.hotspot('Btn_Skill_Cell', 128, 184)),
  ui.stack(width=116, height=116, children=[
    ui.image('Skill_Light', 'pets/skill_light.png', 116) + ui.hidden,
    ui.image('Skill_Gray_Icon', 'ICON_NoSkill.png', 100) + ui.hidden,
    ui.imageButton('Btn_Skill_Icon', 'ICON_NoSkill.png', 100),
    ui.pin('top-right', ui.image('Skill_None', 'pets/skill_none.png', 40) + ui.hidden),
  ]),
  ui.label('Skill_Name', '技能', size=22, width=124, align='center'),
  ui.label('Skill_Tier', '1 阶', style='value', size=20, width=124, align='center'),
])
