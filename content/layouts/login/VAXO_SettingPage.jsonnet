local ui = import 'kit.libsonnet';

local switch(icon, state, button) = ui.card([
  ui.row([ui.icon('login/' + icon + '.png', 48), ui.label(state, size=26), ui.smallButton(button, '切换', width=152)], gap=16),
]);

// The row's background and its button are hidden on most channels, so each stands alone.
local exit(background, caption, name, button, title, size=24, lines=1) = ui.stack(height=64 + 24 * lines, children=[
  ui.skin(background, 'card'),
  ui.row([
    ui.column([ui.text(caption, 'hint'), ui.label(name, style='value', size=size, lines=lines)], gap=2, align='left'),
    ui.smallButton(button, title, 'gold', width=152),
  ], padding=[0, 16]),
]);

ui.dialog('设置', help='Btn_Q', gap=12, children=[
  ui.heading('声音'),
  switch('music', 'Setting_Music', 'Btn_Music'),
  switch('sound', 'Setting_SoundEffect', 'Btn_SoundEffect'),
  ui.heading('服务器与账号'),
  exit('tx_bg_Sever', '当前服务器', 'Setting_Sever', 'Btn_ModifySever', '切换服务器'),
  exit('tx_bg_Account', '当前账号（游客不显示）', 'Setting_Account', 'Btn_LogoutUser', '切换账号', size=22, lines=2),
])
