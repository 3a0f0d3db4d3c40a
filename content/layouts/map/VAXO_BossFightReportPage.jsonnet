local ui = import 'kit.libsonnet';

local outcome(name, key) = ui.stack(name=name, children=[
  // The page shows the player's look in place of the default one.
  ui.image('IMG_Boss_0' + number, 'map/' + key + '_' + number + '_901.png', 552, 340)
  for number in std.range(1, 4)
] + [ui.pin('bottom', ui.image(null, 'map/' + key + '.png', 360, 64), dy=-28)]);

ui.dialog('首领战报', close=null, children=[
  ui.stack(padding=[0, 0, 20, 0], children=[
    outcome('IMG_Boss_Fight_Win', 'boss_won'),
    outcome('IMG_Boss_Fight_Lose', 'boss_lost'),
  ]),
  ui.well([ui.label('TX_Boss_Fight_Report_zebtxwd', size=26, lines=2, valign='center')], padding=[12, 40]),
], footer=[ui.button('Btn_Fight_Finsh', '继续冒险', 'gold', width=240)])
