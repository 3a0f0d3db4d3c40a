local ui = import 'kit.libsonnet';

local look(i) =
  ui.imageButton('BTN_Select_Player_0' + (i + 1), 'Item_Player_Bg.png', 132)
  + ui.holding([ui.image(null, 'Role_Icon_' + (900 + i) + '.png', 108)]);

ui.screen(background=ui.image(null, 'story/shore.png', 640, 1386), padding=[24, 16], children=[
  ui.title('选择你的模样'),
  ui.centered(ui.stack([
    ui.pin('bottom', ui.image(null, 'story/pedestal.png', 400, 110)),
    ui.pin('top', ui.area('Panel_Animation_Player', 390, 403)),
    ui.pin('left', ui.arrowButton('BTN_ToBefore_Player', 'left')),
    ui.pin('right', ui.arrowButton('BTN_ToAfter_Player', 'right')),
  ], width=580, height=430)),
  ui.panel(gap=20, padding=24, children=[
    ui.row(std.makeArray(4, look), gap=8),
    ui.row([
      ui.text('名字', 'heading'),
      ui.editBox('PlayerName', '最多六个字', height=64),
      ui.button('Btn_RandomPlayName', '随机', width=132),
    ]),
    ui.button('Btn_NextStep', '下一步', 'gold', width=280, height=76, size=30),
  ]),
])
