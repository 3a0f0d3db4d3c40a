local ui = import 'kit.libsonnet';

// Each tab carries its unread dot as a child named "Reminder".
local tab(name, text) = ui.tab(name, text) + ui.dot('Reminder');

ui.dialog('邮件', gap=10, children=[
  ui.row([
    tab('Btn_Social', '社交'),
    tab('Btn_PVP', '竞技场'),
    tab('Btn_Notice', '公告'),
    tab('Btn_Family', '家族'),
  ], gap=4),
  ui.label('Message_Sys_zebtxwd', style='quiet', align='center'),
  ui.well(padding=[8, 8], gap=8, children=[
    ui.area('Mes_0' + number, 536, 136)
    for number in [1, 2, 3, 4]
  ]),
], footer=[
  ui.arrowButton('Btn_NextPage', 'left'),
  ui.label('MailBox_Page_Count', width=160, align='center'),
  ui.arrowButton('Btn_BeforePage', 'right'),
])
