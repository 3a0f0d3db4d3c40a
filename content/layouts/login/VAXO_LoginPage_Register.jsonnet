local ui = import 'kit.libsonnet';

local entry(caption, name, hint, password=false) =
  ui.column([ui.text(caption, 'value'), ui.editBox(name, hint, password=password)], align='left');

local form = ui.panel(width=560, gap=20, padding=[56, 32, 28, 32], children=[
  entry('账号', 'Login_UserName', '8~16位字母或数字'),
  entry('密码', 'Login_Password', '8~16位字母或数字', password=true),
  entry('确认密码', 'Login_Password_check', '请再输入一次密码', password=true),
  ui.text('注册后，换一台设备也能找回你的角色', 'hint'),
  ui.button('Btn_Login', '注册并登录', 'gold', width=280),
]);

ui.screen(background=ui.image(null, 'login/backdrop.png', 640, 1386), children=[
  ui.centered(ui.stack(padding=[32, 20, 0, 20], children=[
    form,
    ui.pin('top', ui.title('注册账号')),
    ui.pin('top-right', ui.closeButton('Btn_Close'), 2, 8),
  ])),
])
