local ui = import 'kit.libsonnet';

local price(caption, name) = ui.row([
  ui.text(caption, 'quiet'),
  ui.icon('VAXO_ALL/UI_RE/Currency_90019.png', 32),
  ui.label(name, style='value', width=120, align='left'),
], gap=6);

ui.dialog('七天狂欢', gap=10, children=[
  ui.image(null, 'events/sevenday_banner.png', 552, 150),
  ui.row([
    ui.stack([
      ui.image(null, 'Frame_Quality_4.png', 120),
      ui.imageButton('ICON_Item', 'public_empty.png', 96),
    ], width=120, height=120),
    ui.column([
      ui.row([ui.label('tx_Item_Name', style='heading', width=200, align='left'),
              ui.label('tx_Item_Count', style='value', width=100, align='left')]),
      price('原价', 'price'),
      price('特价', 'discount'),
    ], gap=6, align='left', width=320),
  ], name='Panel_Gift_01', width=552, padding=[12, 16], skin='well'),
  ui.label('tx_tips_zebtxwd', width=552, lines=2, size=22),
  ui.grid([ui.area('Panel_GiftItem_0' + number, 128, 128) for number in std.range(1, 6)], 3, gap=12, rowGap=4),
], footer=[
  ui.button('Btn_Go_Gift', '购买1次', 'teal', width=200),
  ui.button('Btn_Go_Function', '购买10次', 'gold', width=200),
])
