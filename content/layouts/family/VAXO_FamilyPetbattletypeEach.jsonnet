local ui = import 'kit.libsonnet';

// A slot of a line-up, to look at only.
ui.cell(88, 96, children=[
  ui.stack(width=88, height=96, children=[
    ui.skin(null, 'well', 84, 84),
    ui.image('Pet_Image', 'ICON_Family_NoPet.png', 76),
    ui.pin('bottom', ui.image('Pet_Position', 'family/front.png', 56, 26) + ui.hidden),
    ui.pin('top', ui.image('Pet_Guard', 'family/guard_mark.png', 64, 26) + ui.hidden),
  ]),
])
