local ui = import 'kit.libsonnet';
local parts = import 'family_parts.libsonnet';

ui.cell(500, 40, children=[ui.stack([
  ui.skin('Member_Light', 'highlight', 500, 40) + ui.hidden,
  parts.memberColumns(
    ui.label('Member_Name', size=22, width=196) + ui.clipped,
    ui.label('Member_Right', size=22),
    ui.label('Member_Level', size=22),
    ui.label('Member_Donate', style='value', size=22),
  ),
  ui.pin('left', ui.iconButton('Btn_AddFriend', 'add', size=36) + ui.hidden, dx=164),
])])
