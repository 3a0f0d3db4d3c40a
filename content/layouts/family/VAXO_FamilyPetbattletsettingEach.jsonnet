local ui = import 'kit.libsonnet';

// A slot of a line-up on the battle setting page.
ui.cell(176, 248, skin='card', padding=[8, 6], gap=4, children=[
  ui.stack(width=96, height=96, children=[
    ui.skin(null, 'well', 96, 96),
    ui.imageButton('Btn_Pet', 'ICON_Family_NoPet.png', 80),
    ui.pin('top', ui.image('Pet_Guard', 'family/guard_mark.png', 64, 26), dy=-8),
  ]),
  ui.label('Pet_Level', text='无宠物', style='small'),
  ui.row(gap=4, justify='center', children=[
    ui.image('Pet_Position', 'family/front.png', 56, 26),
    ui.smallButton('Btn_Position', '换位', width=96),
  ]),
  ui.smallButton('Btn_Rest', '休息', 'red', width=120),
])
