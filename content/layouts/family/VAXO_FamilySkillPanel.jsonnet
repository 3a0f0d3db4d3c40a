local ui = import 'kit.libsonnet';

// It takes the place of the family's header too.
ui.page(background=null, padding=[6, 8, 8, 8], children=[
  ui.column(name='Panel_Skill', width='fill', height='fill', padding=[12, 12], gap=10, skin='panel', children=[
    ui.stack(width='fill', height=64, children=[
      ui.title('家族技能'),
      ui.pin('left', ui.backButton('Btn_Back')),
    ]),
    ui.row(width='fill', gap=4, children=[
      ui.tab('Btn_Survival', '生存技能'),
      ui.tab('Btn_Battle', '战斗技能'),
    ]),
    ui.well(padding=0, children=[ui.area('Panel_Skill_List', 600, 'fill')]),
  ]),
])
