local ui = import 'kit.libsonnet';

local spirit(i) = ui.imageButton('BTN_Select_Pet_0' + (i + 1), 'Item_Player_Bg.png', 132) + ui.holding([
  ui.image('Image_0' + (i + 1), null, 120),
  ui.pin('bottom', ui.text(['地', '水', '火', '风'][i] + '精灵', 'small', outline=true), dy=2),
]);

ui.screen(background=ui.image(null, 'story/glade.png', 640, 1386), padding=[24, 16], children=[
  ui.title('选择守护精灵'),
  ui.centered(ui.stack([
    ui.pin('bottom', ui.image(null, 'story/pedestal.png', 400, 110)),
    ui.pin('top', ui.image('bg_light', 'story/light.png', 360), dy=20),
    ui.pin('top', ui.area('Panel_173', 300, 300), dy=58),
  ], width=580, height=400)),
  ui.panel(gap=16, padding=[24, 14], children=[
    ui.row(std.makeArray(4, spirit), gap=8),
    ui.stack([], name='Intro_bg', width=580, height=100, skin='well'),
    ui.button('Btn_NextStep', '开始冒险', 'gold', width=280, height=76, size=30),
  ]),
])
