local ui = import 'kit.libsonnet';
local piece = import 'piece.libsonnet';

local upgrade(name, icon, caption) = ui.iconButton(name, 'equipment/' + icon + '.png', caption, 80);

ui.dialog('装备详情', close='close_page', help='equip_help', children=[
  ui.row([
    piece.icon([ui.pin('top-left', ui.icon('lock', 32, 'Piece_Lock'), 6, 6)]),
    ui.column([
      ui.label('Piece_Name', style='heading', size=30),
      ui.row([ui.label('Piece_Slot', style='quiet'), piece.godLevel(22)]),
      ui.label('Piece_Base_Score', size=22),
      ui.label('Piece_Added_Score', size=22),
    ], gap=4, align='left'),
  ], gap=16),
  ui.well(gap=0, children=[ui.pin('center', ui.image(null, 'equipment/emblem.png', 200))] + piece.attributeRows(22, 34) + [
    piece.row('Row_Suit', ['Piece_Suit', 'Piece_Suit_Effect'], '#ffd055', 22, 34),
  ]),
  // The code keeps the buttons that a piece offers together in the middle.
  ui.row([
    upgrade('equip_strengthen', 'intensify', '强化'),
    upgrade('equip_inherit', 'inherit', '强化继承') + ui.dot('Inherit_Dot', tag=1),
    upgrade('god_strengthen', 'god_level', '神装升级'),
    upgrade('god_inherit', 'god_inherit', '神装继承'),
    upgrade('suit_up', 'suit', '套装升级'),
  ], gap=28, justify='center', padding=[0, 0, 16, 0]),
], footer=[
  ui.stack([ui.button('sell_equip', '出售', 'red'), ui.button('take_off', '卸下')]),
  ui.button('lock_thing', '锁定'),
  ui.button('put_on', '装备', 'gold'),
])
