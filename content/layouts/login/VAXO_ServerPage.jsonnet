local ui = import 'kit.libsonnet';

local server = ui.column([
  ui.row([
    ui.label('tx_user_lastserver_01', '当前服务器', 'quiet'),
    ui.image('Server_State', 'public_039.png', 40),
    ui.label('tx_user_lastserver_02', style='heading'),
  ]),
  ui.row([ui.label('tx_Server_Type', size=22), ui.label('tx_Server_Starttime', style='quiet', align='right')]),
]);

local role = ui.row(gap=16, children=[
  ui.stack([ui.image(null, 'login/no_role.png', 104), ui.image('Player_ICON', null, 96)]),
  ui.column(align='left', gap=6, children=[
    ui.row([ui.label('Player_PVPName', size=26), ui.image('Self_VIP_Level', null, 72, 42)]),
    ui.row([ui.image('Player_NPOX', null, 32), ui.label('Player_Reincarnation_Times', style='good')], gap=8),
    ui.row([ui.text('战力', 'quiet'), ui.label('Self_Score', style='value')]),
  ]),
]);

ui.dialog('选择服务器', close='Btn_Back_to_LoginPage', gap=12, children=[
  ui.well([server, ui.divider(), role]),
  ui.row(gap=8, children=[
    ui.area('Panel_ServerList', 480, 400),
    ui.column([ui.arrowButton('Btn_Up', 'up'), ui.arrowButton('Btn_Down', 'down')], gap=96),
  ]),
], footer=[ui.button('Btn_Login', '进入游戏', 'gold', width=280, height=72, size=30)])
