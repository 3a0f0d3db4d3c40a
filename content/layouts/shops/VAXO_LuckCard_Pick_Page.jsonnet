local ui = import 'kit.libsonnet';

local offer(button, text, price) = ui.column([
  ui.row([ui.icon('ICON_LuckCoin.png'), ui.label(price, width=60)], gap=6, width=160, height=40, justify='center', skin='pill'),
  ui.button(button, text, 'gold', width=240),
]);

local drawView = ui.stack([
  ui.panel([
    ui.stack([
      ui.image(null, 'lucky/alcove.png', 512, 320),
      ui.image(null, 'lucky/glow.png', 220, 320),
      ui.image('Card_Image', null, 180, 260),
      ui.pin('top-right', ui.stack([ui.label('Draw_Count', width=88)], 'Draw_Count_Bg', 112, 40, skin='pill'), 12, 12),
      ui.pin('bottom', ui.label('Draw_Notice', '右上角记录着你已抽卡的次数', 'small', outline=true), dy=5),
    ]),
    ui.row([offer('Btn_PickOne', '抽一次', 'Price_One'), offer('Btn_PickTen', '抽十次', 'Price_Ten')], gap=32),
    ui.button('Btn_PickVip', 'VIP抽一送一', width=320) + ui.holding([ui.pin('left', ui.icon('crown', 40), 24, -4)]),
  ], gap=16, width=560, padding=[52, 24, 24, 24]),
  ui.pin('top', ui.title('', 'Card_Title_zebtxwd')),
  ui.pin('top-right', ui.closeButton('Btn_Back'), 2, 8),
], 'Panel_Pick', padding=[32, 20, 0, 20]);

// The card itself is an animation, which comes between the sky and the rest.
local revealView = ui.stack([
  ui.pin('center', ui.image(null, 'lucky/sky.png', 640, 1386) + ui.z(-2)),
  ui.centerAt(320, 346, ui.area('Panel_Pet', 300, 300)),
  ui.centerAt(320, 554, ui.label('Pet_Name_zebtxwd', style='title', width=280)),
  ui.centerAt(320, 730, ui.skin('Pet_Intro_Bg', 'panel', 560, 128)),
  ui.centerAt(320, 730, ui.label('Pet_Intro', width=504, lines=3, valign='center')),
  ui.centerAt(320, 856, ui.button('Btn_Next', '下一张', 'gold', width=280)),
  ui.centerAt(176, 856, ui.button('Btn_Result_Back', '返回', width=220)),
  ui.centerAt(464, 856, ui.button('Btn_Again', '再抽一次', 'gold', width=220)),
], 'Panel_Result', 640, 960);

ui.screen([ui.centered(ui.stack([drawView, revealView]))])
