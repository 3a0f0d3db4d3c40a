local ui = import 'kit.libsonnet';

ui.cell(208, 76, skin='card', padding=[6, 10], gap=2, children=[
  ui.stack([
    ui.skin('light', 'highlight', 208, 76) + ui.hidden,
    ui.column(gap=2, align='left', width=188, children=[
      ui.label('Player_PVPName', size=22, width=188),
      ui.row(gap=6, children=[
        ui.image('Self_VIP_Level', 'Badge_VIP_0.png', 48, 28),
        ui.label('Player_Reincarnation_Times', style='small', width=134),
      ]),
    ]),
  ], width=188, height=64),
])
