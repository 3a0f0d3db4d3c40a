local ui = import 'kit.libsonnet';
local piece = import 'piece.libsonnet';
local upgrade = import 'upgrade.libsonnet';

// One of the two pieces, with its name under it.
local side(icon, name, caption) = ui.column([
  ui.text(caption, 'quiet', size=22),
  icon,
  ui.label(name, style='body', size=22, width=220, align='center'),
], gap=8, width=230);

ui.dialog('装备继承', help='Btn_Q', children=[
  ui.row([
    side(piece.icon(), 'Piece_Name', '原装备'),
    ui.image(null, 'equipment/upgrade_arrow.png', 54, 42),
    side(ui.stack([
      ui.image('Target_Frame', 'Frame_Quality_1.png', 120),
      ui.imageButton('Btn_Target', 'equipment/inherit_target.png', 96),
      ui.pin('top-right', ui.image('Target_Badge', 'Strengthen_01.png', 48, 28), 4, 5),
      ui.pin('bottom', ui.label('Target_Level_zebtxwd', '放入', 'small'), dy=8),
    ]), 'Target_Name', '继承装备'),
  ], gap=16, justify='center'),
  ui.well(gap=8, children=[
    ui.label('Tip_Line', style='hint'),
    ui.divider(),
    ui.label('Strength_Line', style='good'),
    ui.label('God_Line_1', color='#ffb347'),
    ui.label('God_Line_2', color='#ffb347'),
  ], height=190),
  ui.well([upgrade.cost(ui.icon('coin', 40), '消耗', 'Coin_Cost', 'Coin_Held', 'Btn_Buy_Coin')]),
], footer=[ui.button('Btn_Inherit', '继承', 'gold', width=240)])
