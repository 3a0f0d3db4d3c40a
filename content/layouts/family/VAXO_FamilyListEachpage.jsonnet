local ui = import 'kit.libsonnet';
local parts = import 'family_parts.libsonnet';

ui.cell(520, 42, children=[ui.stack([
  ui.skin('Family_Light', 'highlight', 520, 42) + ui.hidden,
  parts.familyColumns(
    ui.label('Family_Rank', size=22),
    ui.label('Family_Name', size=22, width=176) + ui.clipped,
    ui.label('Family_Value', style='value', size=20, width=72) + ui.clipped,
    ui.image('Family_Level', 'Family_Level_01.png', 36),
  ),
])])
