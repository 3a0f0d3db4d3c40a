local ui = import 'kit.libsonnet';
local piece = import 'piece.libsonnet';

// The row is drawn at its tallest; the code shortens the card by the rows that a piece lacks.
ui.cell(608, 296, gap=0, padding=[12, 16, 20, 16], children=[
  ui.pin('top', ui.skin('Card', 'card', 608, 288) + ui.anchor(0.5, 1)),
  ui.row([
    piece.icon(),
    ui.column([
      ui.label('Piece_Name', style='heading'),
      ui.row([ui.label('Piece_Slot', style='hint'), piece.godLevel(20)]),
      ui.label('Piece_Base_Score', style='small'),
      ui.label('Piece_Added_Score', style='small'),
    ], gap=4, align='left'),
    ui.stack([
      ui.image('Current_Mark', 'equipment/current.png', 120, 40),
      ui.button('Btn_Choose', '选择', 'gold', width=144),
    ]),
  ]),
  ui.spacer(4),
] + piece.attributeRows(22, 28))
