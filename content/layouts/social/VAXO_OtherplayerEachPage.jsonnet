local ui = import 'kit.libsonnet';

ui.cell(60, 80, gap=0, children=[
  ui.stack([
    ui.skin('light', 'highlight', 60, 80) + ui.hidden,
    ui.column(gap=0, children=[
      ui.stack([
        ui.skin(null, 'well', 56, 56),
        ui.image('Player_ICON', null, 72),
        ui.pin('top-right', ui.image('Self_VIP_Level', 'Badge_VIP_0.png', 34, 20)),
      ], width=56, height=56),
      ui.label('Player_Level_zebtxwd', size=20, width=60, align='center'),
    ]),
  ], width=60, height=80),
])
