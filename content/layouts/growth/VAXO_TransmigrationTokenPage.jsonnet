// The magatama: how many the role holds, buying some, and the four maps where they are found.
local ui = import 'kit.libsonnet';

local token(number) = ui.column(gap=4, children=[
  ui.itemFrame('Image_Token' + number, size=96, quality=4),
  ui.label('Label_TokenName' + number, '', 'small'),
  ui.label('Label_Token' + number, 'x0', 'value'),
]);

// Each map drops the magatama drawn beside its button.
local map(id, number) = ui.row(gap=8, children=[
  ui.image('Image_MapToken' + number, null, 44),
  ui.button('Btn_Map' + id, '', width=200, size=24),
]);

ui.dialog('勾玉', close='Btn_Close', help='Btn_Q', gap=14, children=[
  ui.row([token(number) for number in [1, 2, 3, 4]], gap=28),
  ui.card([
    ui.row([
      ui.text('花费', 'quiet'),
      ui.amount('diamond', null, '50', width=120),
      ui.text('随机获得10个勾玉', 'quiet'),
    ], gap=8),
    ui.button('Btn_Buy', '购买勾玉', 'gold', width=240),
  ]),
  ui.heading('勾玉地图'),
  ui.grid([map(2001, 1), map(2002, 2), map(2003, 3), map(2004, 4)], 2, gap=16, rowGap=12),
  ui.label('Label_Tip', '', 'hint'),
])
