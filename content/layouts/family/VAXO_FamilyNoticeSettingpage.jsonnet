local ui = import 'kit.libsonnet';

ui.dialog('家族公告', titleName='Title_Name', gap=14, children=[
  ui.well(name='Panel_Notice', height=176, padding=[12, 18], children=[
    ui.label('Notice_Text', '你的家族公告', lines=5, height=150, align='left') + ui.clipped,
  ]),
  ui.label('Notice_Tip', '族长可以修改家族公告，最多30个字', 'alert', width=536, align='center'),
  ui.well(name='Panel_Input', padding=[12, 18], gap=8, children=[
    ui.label('Input_Tip', '请输入新的家族公告', 'value', align='left'),
    ui.editBox('Input_Text', '请输入新的家族公告', height=60),
  ]),
], footer=[
  ui.button('Btn_Cancel', '取消', width=180),
  ui.button('Btn_Confirm', '确定', 'gold', width=220),
])
