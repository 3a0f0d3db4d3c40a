local ui = import 'kit.libsonnet';

// A target of the trade; the code puts an item cell in the middle of it.
local panel(number) = ui.stack([
  ui.skin('Image_light', 'highlight', 156, 180) + ui.hidden,
], name='panel_' + number, width=156, height=180);

ui.dialog('', titleName='Item_Title_zebtxwd', width=600, children=[
  ui.row([
    ui.stack([
      ui.itemFrame('Item_Picture', size=106),
      ui.pin('bottom-right', ui.label('Item_Count', 'x1', 'small'), 10, 8),
    ], width=106, height=106),
    ui.well([ui.label('Item_Intro', lines=4, valign='center', size=22)], height=150),
  ], gap=16),
  ui.column([
    ui.row([panel(1), panel(2), panel(3)], gap=16),
    ui.row([panel(4), panel(5), panel(6)], gap=16),
  ], gap=8, padding=[8, 0], skin='well'),
], footer=[
  ui.button('Btn_X1', '兑换1次', width=200),
  ui.button('Btn_X10', '兑换10次', 'gold', width=200),
])
