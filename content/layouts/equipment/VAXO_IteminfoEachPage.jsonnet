local ui = import 'kit.libsonnet';

ui.dialog('', titleName='Item_Title_zebtxwd', width=520, children=[
  ui.stack([
    ui.itemFrame('Item_Picture', size=132),
    ui.pin('bottom-right', ui.label('Item_Count', 'x1', 'small'), 12, 10),
  ], width=132, height=132),
  ui.well([ui.label('Item_Intro', lines=4, valign='center')]),
], footer=[ui.stack([
  ui.button('Btn_Use', '确定', 'gold', width=220),
  ui.row([
    ui.button('Btn_Egg_1', '打开1次', width=200),
    ui.button('Btn_Egg_10', '打开10次', 'gold', width=200),
  ], gap=24),
], width=440)])
