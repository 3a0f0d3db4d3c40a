// A skill: what it does at the role's tier, what the next tier gives, and what that costs.
local ui = import 'kit.libsonnet';

local cost(name) = ui.row([
  ui.image(name + '_Icon', null, 64),
  ui.label(name + '_Count', style='value', width=100, align='left'),
], gap=6);

ui.dialog('技能详情', close='Btn_Back', children=[
  ui.row([
    ui.image('Skill_Icon', 'ICON_NoSkill.png', 100),
    ui.column([ui.label('Skill_Name', style='heading', width=300, align='left'), ui.label('Skill_Tier', style='value', width=300, align='left')], gap=8, align='left'),
  ], gap=20),
  ui.well(padding=[12, 16], children=[ui.label('Skill_Effect', lines=4, width='fill', align='left')]),
  ui.label('Skill_Next', style='good', lines=2, width='fill', align='left'),
  ui.row([ui.text('升阶消耗', 'quiet'), cost('Cost_Low'), cost('Cost_High')], gap=16),
], footer=[ui.button('Btn_LevelUp', '升阶', 'gold', width=220)])
