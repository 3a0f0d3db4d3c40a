local ui = import 'kit.libsonnet';

local switch(icon, state, button) = ui.card([
  ui.row([ui.icon('login/' + icon + '.png', 48), ui.label(state, size=26), ui.smallButton(button, '切换', width=152)], gap=16),
]);

local caption(text) = ui.text(text, 'hint', width='fill', align='left');
local exitButton(name, title) = ui.smallButton(name, title, 'gold', width=152);

local server = ui.stack(height=88, children=[
  ui.skin('tx_bg_Sever', 'card'),
  ui.row(padding=[0, 16], children=[
    ui.column([caption('当前服务器'), ui.label('Setting_Sever', style='value')], gap=2, align='left'),
    exitButton('Btn_ModifySever', '切换服务器'),
  ]),
]);

// A channel's account name is long, so it has a line to itself. Only a row with a button is a card.
local account = ui.stack(height=112, children=[
  ui.skin(null, 'well'),
  ui.skin('tx_bg_Account', 'card'),
  ui.column(padding=[0, 16], gap=4, align='left', children=[
    ui.row([caption('当前账号（游客不显示）'), exitButton('Btn_LogoutUser', '切换账号')], align='bottom'),
    ui.label('Setting_Account', style='value', size=22),
  ]),
]);

ui.dialog('设置', help='Btn_Q', gap=12, children=[
  ui.heading('声音'),
  switch('music', 'Setting_Music', 'Btn_Music'),
  switch('sound', 'Setting_SoundEffect', 'Btn_SoundEffect'),
  ui.heading('服务器与账号'),
  server,
  account,
])
