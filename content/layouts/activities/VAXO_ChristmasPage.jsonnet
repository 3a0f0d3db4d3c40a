local ui = import 'kit.libsonnet';

local offer(n) = ui.column([
  ui.stack([
    ui.image(null, 'Frame_Quality_4.png', 80),
    ui.image('IMG_Offer_%d' % n, null, 64),
    ui.pin('bottom-right', ui.label('tx_Offer_Count_%d' % n, style='small'), 6, 4),
  ], width=80, height=80),
  ui.button('Btn_Exchange_%d' % n, '兑换', 'teal', width=124, height=56, size=20),
], gap=4, name='panel_%d' % n, width=128) + ui.hidden;

local buy(name, price) = ui.column([
  ui.button(name, '购买', 'gold', width=150, height=56, size=22),
  ui.row([ui.icon('VAXO_ALL/UI_RE/Currency_90019.png', 26), ui.label(name + '_Price', price, 'value', width=80, align='left')], gap=4),
], gap=4);

local deco(n, x, y) = ui.at(x, y, ui.image('IMG_Deco_%d' % n, null, 48));

ui.dialog('圣诞大狂欢', titleName='tx_Title', gap=10, children=[
  ui.image(null, 'events/christmas_banner.png', 552, 150) + ui.holding([
    deco(1, 24, 12), deco(2, 176, 20), deco(3, 330, 14), deco(4, 480, 18), deco(5, 250, 96), deco(6, 420, 96),
    ui.at(262, 6, ui.image('IMG_Star', 'events/star.png', 40)),
  ]),
  ui.row([
    ui.row([
      ui.image('IMG_Token', null, 40),
      ui.label('tx_Token_Count', style='value', width=100, align='left'),
      ui.arrowButton('Btn_Buy_Token', 'plus'),
    ], gap=6, padding=[4, 10], skin='pill'),
    ui.row([
      ui.image('IMG_Currency_2', null, 40),
      ui.arrowButton('Btn_Buy_2', 'plus'),
    ], name='Panel_Currency_2', gap=6, padding=[4, 10], skin='pill'),
  ], gap=16),
  ui.label('tx_Intro', size=20, width=552, lines=3, height=84),
  ui.button('Btn_Draw', '抽取礼品', 'gold', width=240),
  ui.stack([
    ui.grid([offer(n) for n in std.range(1, 8)], 4, gap=8, rowGap=6),
    ui.column([
      ui.row([
        ui.image('IMG_Buy_Token_1', null, 48),
        ui.label('tx_Buy_Tip', style='heading', width=300),
        ui.image('IMG_Buy_Token_2', null, 48),
      ], gap=10),
      ui.row([buy('Btn_1', 'x300'), buy('Btn_8', 'x2160'), buy('Btn_40', 'x5100')], gap=12),
      ui.button('Btn_Buy_Close', '关闭', 'teal', width=160, height=56),
    ], name='Panel_Buy', width=552, height=300, padding=[12, 12], gap=10, justify='center', skin='panel') + ui.hidden,
  ], width=552, height=300),
])
