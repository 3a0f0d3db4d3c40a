local ui = import 'kit.libsonnet';
local piece = import 'piece.libsonnet';

local coins(name) = ui.amount('coin', name, width=200);

ui.dialog('锻造', help='Btn_Q', width=600, children=[
  ui.row([
    ui.amount('equipment/smelt_points.png', 'Smelt_Value', width=200),
    ui.amount('diamond', 'Diamond_Value', width=200),
  ], gap=24),
  ui.well([
    ui.row([
      piece.icon(),
      ui.column([
        ui.label('Piece_Name', style='heading'),
        ui.label('Piece_Slot', style='hint'),
        ui.label('Piece_Base_Score', style='small'),
        ui.label('Piece_Added_Score', style='small'),
      ], gap=4, align='left'),
    ], gap=16),
    ui.column(piece.attributeRows(22, 30), gap=0, height=150, align='left'),
  ], gap=8),
  ui.row([
    ui.text('锻造消耗熔炼值', 'quiet'),
    ui.label('Forge_Cost', '', 'value', width=140),
  ], gap=12),
  ui.stack([
    ui.row([
      coins('Normal_Coins'),
      ui.button('Btn_StoneRefresh', '石币刷新', width=168),
      ui.button('Btn_DiamondRefresh', '钻石刷新', width=168),
    ], name='Normal_Panel', gap=8),
    ui.row([
      coins('Auto_Coins'),
      ui.editBox('Input_Score', '最低评分', width=168, maxLength=12),
      ui.button('Btn_AutoRefresh', '开始刷新', width=168),
    ], name='Auto_Panel', gap=8) + ui.hidden,
  ], width=560, height=72),
], footer=[
  ui.button('Btn_Mode', '自动刷新', width=200),
  ui.button('Btn_Forge', '锻造', 'gold', width=200),
])
