// A new name for the role or for one pet. The page writes its texts for the one it renames.
local ui = import 'kit.libsonnet';

ui.dialog('', titleName='Label_Title', close='Btn_Close', gap=16, children=[
  ui.row([
    ui.label('Label_Caption', '当前昵称：', 'quiet'),
    ui.label('Label_OldName', '', 'heading', width='fill', align='left'),
  ], width='fill'),
  ui.editBox('Input_Name', '', height=64),
  ui.label('Label_Tip', '', 'hint'),
  ui.row([
    ui.text('余额', 'quiet'),
    ui.stack(skin='pill', width=176, height=44, children=[
      ui.row([ui.image('Image_Currency', null, 32), ui.label('Label_Currency', 'x0', 'value')], gap=8),
    ]),
  ]),
], footer=[
  ui.button('Btn_Cancel', '取消', width=200),
  ui.button('Btn_Confirm', '确定', 'gold', width=200),
])
