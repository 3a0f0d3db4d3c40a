local ui = import 'kit.libsonnet';

local input(caption, box) = ui.row([ui.text(caption, 'value', width=132), box], gap=12);

ui.dialog('创建家族', titleName='Title_Name', gap=14, children=[
  ui.well(name='Panel_Inputs', padding=[12, 16], gap=10, children=[
    input('家族名字', ui.editBox('Input_Name', '最多6个字', height=60)),
    input('保护码', ui.editBox('Input_Pin', '6位数字或字母', height=60, password=true)),
  ]),
  ui.column(name='Panel_Fairy', width=536, gap=8, children=[
    ui.label('Tip_Code', '转让家族时需要输入保护码，请牢记', 'hint', align='center'),
    ui.row(gap=48, justify='center', children=[
      ui.column(gap=4, children=[
        ui.imageButton('Btn_Bright', 'family/fairy_gray.png', 132),
        ui.text('光明精灵', 'good'),
      ]),
      ui.column(gap=4, children=[
        ui.imageButton('Btn_Dark', 'family/fairy_gray.png', 132),
        ui.text('黑暗精灵', 'good'),
      ]),
    ]),
    ui.label('Tip_Fairy', lines=2, align='center'),
  ]),
  ui.row(gap=8, justify='center', children=[
    ui.icon('diamond', 36, name='Count_Icon'),
    ui.label('Count_Value', style='value', width=180, align='left'),
  ]),
], footer=[ui.button('Btn_Create', '创建家族', 'gold', width=240)])
