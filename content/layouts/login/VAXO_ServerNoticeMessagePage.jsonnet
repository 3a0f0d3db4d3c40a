local ui = import 'kit.libsonnet';

ui.dialog('公告', close='Btn_Back_to_HandBookPage', gap=12, children=[
  ui.image(null, 'login/banner.png', 552, 160),
  ui.row([
    ui.tab('Btn_Message_01', '活动') + ui.dot('Reminder_01'),
    ui.tab('Btn_Message_01_0', '服务器') + ui.dot('Reminder_02'),
    ui.tab('Btn_Message_01_1', '更新') + ui.dot('Reminder_03'),
  ]),
  ui.well(padding=[16, 8, 16, 20], children=[
    ui.scroll('ScrollView_Msg', height=360, content=ui.label('Server_Message', width=496, height=360, align='left')),
  ]),
])
