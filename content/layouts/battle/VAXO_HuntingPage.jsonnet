local ui = import 'kit.libsonnet';

local catch(kind, caption, sign, frame) = ui.stack([
  ui.column([
    ui.icon(sign, 64) + ui.opacity(70),
    ui.text('没有' + caption, 'hint'),
  ], justify='center', name='Nothing_' + kind, width=176, height=246, skin='well'),
  ui.column([
    ui.stack([
      ui.image(frame, 'Frame_Quality_' + (if kind == 'Pet' then 5 else 3) + '.png', 120),
      ui.image('ICON_Item_' + kind, null, 96),
      ui.pin('bottom-right', ui.label('Item_' + kind + '_Count_zebtxwd', 'X 1', 'small'), 12, 10),
    ]),
    ui.label('tx_' + kind + '_Name_zebtxwd', size=22),
    ui.smallButton('Btn_Get_' + kind, '收下' + caption, width=144),
  ], justify='center', name='Panel_Hunting_' + kind, width=176, height=246, skin='card'),
]);

ui.dialog('捕猎', gap=14, children=[
  ui.image(null, 'battle/hunt_scene.png', 552, 170),
  ui.label('Hunting_Report', lines=2, valign='center'),
  ui.row([
    catch('Pet', '宠物', 'pet', 'ICON_bg_Pet'),
    catch('Equipment', '装备', 'attack', 'ICON_bg'),
    catch('Treasture', '宝物', 'gift', 'ICON_bg_Treasture'),
  ]),
], footer=[
  ui.amount('diamond', 'Diamond_Cost_Hunting', '30', width=96),
  ui.button('Btn_Hunting_Again', '再次捕猎', 'gold', width=220),
])
