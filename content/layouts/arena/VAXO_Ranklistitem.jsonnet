local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

ui.cell(536, 42, children=[ui.stack([
  ui.image('bg_light', 'arena/own_row.png', 536, 42) + ui.hidden,
  parts.rankColumns(
    ui.image('Rank_Medal', 'arena/medal_1.png', 36, 40) + ui.hidden,
    ui.label('Rank', size=22),
    ui.label('Player_Name', size=22),
    ui.image('Self_VIP_Level', 'Badge_VIP_0.png', 66, 38),
    ui.label('Special_Count', style='value', size=22),
  ),
])])
