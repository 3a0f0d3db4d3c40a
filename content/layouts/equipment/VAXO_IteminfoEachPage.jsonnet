local ui = import 'kit.libsonnet';

ui.dialog('', titleName='Item_Title_zebtxwd', width=520, children=[
  ui.itemFrame('Item_Picture', size=132),
  ui.well([ui.label('Item_Intro', lines=4, valign='center')]),
], footer=[ui.button('Btn_Use', '确定', 'gold', width=220)])
