// What the picker's row and the detail dialog both show of a piece.
local ui = import 'kit.libsonnet';

{
  icon(more=[]):: ui.stack([
    ui.image('Piece_Frame', 'Frame_Quality_1.png', 120),
    ui.image('Piece_Icon', null, 96),
    ui.pin('top-right', ui.image('Piece_Badge', 'Strengthen_01.png', 48, 28), 4, 5),
    ui.pin('bottom', ui.label('Piece_Level_zebtxwd', '1级', 'small'), dy=8),
  ] + more),

  godLevel(size):: ui.label('Piece_God_Level', size=size, color='#ffb347', align='right'),

  // A row of attribute lines. The code closes the gaps that empty rows leave.
  row(name, labels, color, size, height):: ui.row(
    [ui.label(label, size=size, color=color) for label in labels], name=name, width='fill', height=height
  ),

  attributeRows(size, height):: [
    self.row('Row_Gains', ['Piece_Gains'], '#8fe388', size, height),
    self.row('Row_Losses', ['Piece_Losses'], '#ff7a6e', size, height),
    self.row('Row_Extras', ['Piece_Extra_' + i for i in [1, 2, 3, 4]], '#7cc4ff', size, height),
    self.row('Row_God', ['Piece_God_1', 'Piece_God_2'], '#ffb347', size, height),
    self.row('Row_Effects', ['Piece_Effect_1', 'Piece_Effect_2'], '#d0a0ff', size, height),
  ],
}
