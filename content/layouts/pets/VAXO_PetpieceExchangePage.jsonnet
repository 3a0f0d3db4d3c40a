// Six kinds of pet pieces, and the pet that a stack of the chosen kind makes up.
local ui = import 'kit.libsonnet';

local piece(number) = ui.stack(name='Panel_Piece' + number, width=156, height=164, children=[
  ui.skin(null, 'card'),
  ui.skin('Image_Light', 'highlight') + ui.hidden,
  ui.area('Panel_Cell', 120, 145),
]) + ui.hidden;

ui.dialog('', titleName='Label_Title', close='Btn_Back', gap=14, children=[
  ui.grid([piece(n) for n in [1, 2, 3, 4, 5, 6]], 3, gap=16, rowGap=12),
  ui.card([
    ui.row(width='fill', gap=16, children=[
      ui.itemFrame('Image_Pet', size=104, quality=5),
      ui.column(width='fill', gap=4, align='left', children=[
        ui.label('Label_PetName', '', 'heading'),
        ui.label('Label_Intro', '', 'quiet', size=22, lines=3, width=380, height=96, valign='top'),
      ]),
    ]),
  ]),
], footer=[ui.button('Btn_Exchange', '兑换', 'gold', width=240)])
