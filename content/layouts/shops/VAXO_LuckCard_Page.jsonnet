local ui = import 'kit.libsonnet';

local kCoin = 'ICON_LuckCoin.png';

local card(button, number, name, coins) = ui.column([
  ui.stack([
    ui.pin('center', ui.image(null, 'lucky/glow.png', 220, 320)),
    ui.imageButton(button, 'BTN_LuakCard_0' + number + '.png', 180, 260),
  ]),
  ui.text(name + '来吉卡', 'heading', outline=true),
  ui.row([ui.icon(kCoin), ui.text('x' + coins)], gap=6, width=112, height=40, justify='center', skin='pill'),
]);

local pack(button, picture, coins, diamonds) = ui.row([
  ui.image(null, 'lucky/' + picture + '.png', 96),
  ui.column([
    ui.text('来吉币 x' + coins, 'value'),
    ui.button(button, '' + diamonds, 'gold', width=168, height=56, size=24) +
    ui.holding([ui.pin('left', ui.icon('diamond'), 14, -2)]),
  ], gap=6),
], gap=6, width='fill', padding=[12, 10], skin='card');

ui.page(title='来吉卡', background=ui.stack([
  ui.pin('center', ui.image(null, 'lucky/tent.png', 640, 1386)),
  ui.pin('top', ui.image(null, 'lucky/curtains.png', 640, 304)),
], width='fill', height='fill'), children=[
  // The marquee runs here.
  ui.spacer(28),
  ui.row([
    ui.amount(kCoin, 'Lucky_Coin'),
    ui.row([
      ui.icon('star'),
      ui.text('幸运值', 'quiet'),
      ui.label('Lucky_Value', size=22, align='right'),
    ], gap=4, width=232, height=40, padding=[0, 12, 0, 6], skin='pill'),
  ]),
  ui.centered(ui.row([
    card('Btn_LuckCard_Low', 1, '普通', 1),
    card('Btn_LuckCard_Mid', 2, '高级', 5),
    card('Btn_LuckCard_High', 3, '顶级', 10),
  ], gap=22)),
  ui.panel([
    ui.row([
      ui.label('Lucky_Tips', style='small', lines=3, valign='center'),
      ui.button('Btn_LuckyShop', '幸运商店') + ui.dot('Lucky_Reminder'),
    ], width='fill'),
    ui.row([pack('Btn_BuyCoin_10', 'few_coins', 10, 500), pack('Btn_BuyCoin_100', 'many_coins', 100, 4800)], gap=8),
  ], padding=[14, 12]),
  // Below the cards, which reach the middle of the left edge.
  ui.chatHandlePlace(507, keep='center'),
])
