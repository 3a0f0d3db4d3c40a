local ui = import 'kit.libsonnet';

// The box spaces the three buttons anew when it shows the third one.
ui.dialog('提示', close='Btn_Back_to_HandBookPage_4', modal=false, children=[
  ui.well([ui.label('Message_Sys', size=26, height=340, valign='center')], padding=[8, 16]),
  ui.pin('bottom', ui.button('Hide_Button', '', width=168) + ui.hidden, dy=24),
], footer=[
  ui.button('Btn_Confirm', '确定', 'gold', width=168),
  ui.spacer(32),
  ui.button('Btn_Cancel', '取消', width=168),
])
