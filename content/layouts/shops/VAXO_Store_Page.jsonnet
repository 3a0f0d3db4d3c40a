// Everything keeps to the stall, which stands on the bottom of the screen.
local ui = import 'kit.libsonnet';

local kInk = '#5a3410';
local onStall(x, y, node) = ui.centerAt(x, y, node, keep='bottom');

local goods(slot) = ui.stack([
  ui.image(null, 'market/tray.png', 192, 212),
  ui.pin('top', ui.image('Item_Icon', null, 96) + ui.touchable, dy=14),
  ui.pin('top-left', ui.image('Item_Discount', null, 72), -6, -6),
  ui.pin('top', ui.label('Item_Name', size=22, color=kInk, width=176), dy=114),
  ui.pin('bottom', ui.button('Btn_Buy', '', 'gold', width=172, height=56, size=24), dy=10),
  ui.pin('bottom-left', ui.image('Item_Money', null, 36), 18, 22),
], name='Panel_Item_0' + (slot + 1));

// The goods reach the middle of the left edge, so the chat handle lies beside the shopkeeper.
ui.screen([ui.chatHandlePlace(183, keep='bottom')], background=ui.stack([
  ui.pin('bottom', ui.image(null, 'market/stall.png', 640, 1386)),
  onStall(320, 62, ui.title('商城')),
  onStall(436, 162, ui.image(null, 'market/bubble.png', 360, 100)),
  onStall(446, 160, ui.label('Shop_Talk', color=kInk, width=304, lines=2, align='left', valign='center')),
  onStall(320, 294, ui.row([ui.amount('coin', 'Shop_Money', width=200), ui.amount('diamond', 'Shop_Diamond', width=200)], gap=24)),
] + [
  onStall(116 + 204 * (slot % 3), 434 + 228 * std.floor(slot / 3), goods(slot))
  for slot in std.range(0, 5)
] + [
  onStall(320, 819, ui.row([
    ui.button('Btn_VipShop', 'VIP商店', width=220, height=60),
    ui.button('Btn_Refresh', '刷新商品', 'gold', width=300, height=60) + ui.holding([
      ui.pin('right', ui.row([ui.icon('diamond', 28), ui.text('30', outline=true)], gap=2), 20, -2),
    ]),
  ], gap=24)),
], width='fill', height='fill'))
