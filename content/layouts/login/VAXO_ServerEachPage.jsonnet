local ui = import 'kit.libsonnet';

ui.cell(480, 80, padding=[4, 0], children=[
  ui.stack([
    ui.skin(null, 'card'),
    ui.skin('bg_light', 'highlight') + ui.hidden,
    ui.row([
      ui.image('Server_State', 'public_039.png', 40),
      ui.label('tx_server_name_zebtxwd', size=28),
    ], gap=16, padding=[0, 24]),
  ]),
])
