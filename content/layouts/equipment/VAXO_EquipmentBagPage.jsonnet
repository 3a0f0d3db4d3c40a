local ui = import 'kit.libsonnet';

local switch(name, text) = ui.tab(name, text) + ui.dot(name + '_Dot');

ui.page(background=ui.image(null, 'equipment/meadow.png', 640, 1386), gap=0, padding=[4, 16, 8, 16], children=[
  ui.row([
    ui.image(null, 'equipment/heap_left.png', 152, 88),
    ui.title('装备背包', 'Bag_Title_zebtxwd'),
    ui.image(null, 'equipment/heap_right.png', 152, 88),
  ], gap=8),
  ui.panel(gap=10, padding=20, children=[
    ui.row([switch('Btn_Equipment_List', '装备'), switch('Btn_Item_List', '道具')]),
    ui.well([ui.area('Grid_Room')], padding=[8, 0]),
    ui.row([
      ui.column([
        ui.label('Bag_Volume', style='value'),
        ui.label('Bag_Full_Tip', '背包已满,请及时清理', 'alert', size=20) + ui.hidden,
      ], gap=4, align='left'),
      ui.button('Btn_Expand', '扩充背包') + ui.dot('Btn_Expand_Dot'),
      ui.button('Btn_OneKeySell', '一键出售', 'gold'),
    ]),
  ]),
])
