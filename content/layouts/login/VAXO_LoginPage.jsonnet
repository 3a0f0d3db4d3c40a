local ui = import 'kit.libsonnet';

local line(caption, box) = ui.row([ui.text(caption, 'value'), box], gap=16);

local form = ui.panel(name='Panel_Login', width=608, gap=10, padding=[20, 16, 14, 16], children=[
  ui.column(name='Panel_UserTable', width=528, children=[
    line('账号', ui.editBox('Login_UserName', '请输入账号', height=60, tag=1741)),
    line('密码', ui.editBox('Login_Password', '请输入密码', height=60, password=true, tag=1743)),
  ]),
  ui.row(name='Panel_Buttons', width=528, justify='between', children=[
    ui.button('Btn_Register', '注册', width=152) + ui.tag(30130),
    ui.button('Btn_Login', '登录', 'gold', width=200) + ui.tag(30138),
    ui.button('Btn_Guest', '游客登录', width=152) + ui.tag(30128),
  ]) + ui.tag(30126),
  ui.label('tx_Account_State', style='hint', lines=2, align='center') + ui.tag(6417),
  ui.pin('bottom', ui.hotspot('Btn_Platform', 8, 8) + ui.tag(6401) + ui.hidden),
  ui.pin('bottom', ui.hotspot('Btn_QuickGuest', 8, 8) + ui.tag(21594) + ui.hidden),
]) + ui.tag(6410);

local platformLogin = ui.stack(name='Panel_Platform', width=640, height=320, children=[
  ui.stack([
    ui.label('tx_Platform_zebtxwd', '点击进入游戏', 'title') + ui.tag(102577),
  ], width=400, height=80, padding=[0, 0, 4, 0], skin='plate'),
]) + ui.tag(102573) + ui.hidden;

// The scene lays its animation over this layout, centred, so what belongs with it keeps to the centre.
ui.screen(background=ui.image(null, 'login/backdrop.png', 640, 1386), children=[
  ui.centerAt(320, 190, ui.image('Light', 'login/light.png', 520, 260) + ui.tag(149338), keep='center'),
  ui.centerAt(320, 520, ui.image('bg_player', null, 200) + ui.tag(149337), keep='center'),
  ui.centerAt(320, 800, form, keep='center'),
  ui.centerAt(320, 800, platformLogin, keep='center'),
])
