local ui = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

ui.dialog('排行榜', gap=10, children=[
  ui.image(null, 'arena/podium.png', 552, 156),
  ui.column(gap=0, children=[
    ui.row([
      ui.tab('Btn_PVP_Rank', '竞技场'),
      ui.tab('Btn_100P_Rank', '百人道场'),
      ui.tab('Btn_VIP_Rank', 'VIP'),
      ui.tab('Btn_FightScore_Rank', '战斗力'),
    ], gap=4),
    ui.well(padding=[10, 8], gap=4, children=[
      parts.rankColumns(
        null,
        ui.label('Rank_Name', '名次', 'quiet'),
        ui.label('Player_Name', '玩家', 'quiet'),
        ui.label('Player_VIP', 'VIP', 'quiet'),
        ui.label('Special_Count', style='quiet'),
      ),
      ui.divider(),
      ui.area('Panel_Rank_List', 536, 420),
    ]),
  ]),
], footer=[
  ui.arrowButton('Btn_NextPage', 'left'),
  ui.label('Page_Count', width=160, align='center'),
  ui.arrowButton('Btn_BeforePage', 'right'),
])
