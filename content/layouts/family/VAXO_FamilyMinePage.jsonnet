local ui = import 'kit.libsonnet';
local parts = import 'family_parts.libsonnet';

local fact(caption, name) = ui.row(width='fill', gap=6, children=[
  ui.text(caption, 'quiet'),
  ui.label(name, style='value', align='left', width='fill') + ui.clipped,
]);

ui.dialog('家族成员', gap=10, children=[
  ui.well(padding=[10, 16], gap=6, children=[
    ui.row(width='fill', children=[fact('家族：', 'Family_Name'), fact('职位：', 'My_Right')]),
    ui.row(width='fill', children=[fact('荣耀：', 'Family_Honor'), fact('排名：', 'Family_Rank')]),
    ui.row(width='fill', gap=8, children=[
      ui.text('入族战斗力', 'quiet'),
      ui.editBox('Input_Cval', '最低战斗力', width='fill', height=52),
      ui.smallButton('Btn_SetCval', '设置', width=100),
    ]),
  ]),
  ui.well(padding=[8, 8], gap=4, children=[
    parts.memberColumns(
      ui.text('名字', 'quiet'),
      ui.text('职位', 'quiet'),
      ui.text('等级', 'quiet'),
      ui.text('贡献', 'quiet'),
    ),
    ui.divider(),
    ui.area('Panel_Member_List', 500, 330),
  ]),
  ui.row(width=520, children=[
    ui.arrowButton('Btn_PrevPage', 'left'),
    ui.label('Page_Num', width='fill', align='center'),
    ui.arrowButton('Btn_NextPage', 'right'),
  ]),
], footer=[
  ui.button('Btn_Promote', '升职长老', width=168),
  ui.button('Btn_Expel', '踢出家族', 'red', width=168),
  ui.button('Btn_Exit', '退出家族', 'wood', width=168),
])
