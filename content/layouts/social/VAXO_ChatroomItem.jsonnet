local ui = import 'kit.libsonnet';

ui.cell(280, 80, padding=[4, 0], children=[
  ui.row(width='fill', height='fill', padding=[0, 16], skin='card', children=[
    ui.icon('chat', 40),
    ui.label('tx_ChatRoom_name_zebtxwd', size=26),
    ui.image('Server_State', 'chat/room_open.png', 24),
  ]),
])
