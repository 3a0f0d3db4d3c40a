local ui = import 'kit.libsonnet';

// Every row but the current map's is cut to the card.
local cardHeight = 103;

ui.cell(640, 146, gap=0, padding=[0, 12], children=[
  ui.stack(height=cardHeight, padding=[7, 0, 0, 0], children=[
    ui.skin(null, 'card'),
    ui.skin('Map_Highlight', 'highlight'),
    ui.row(width='fill', padding=[0, 16], children=[
      ui.stack([ui.image('Map_Emblem', null, 68)], width=76, height=76, skin='well'),
      ui.column(gap=4, align='left', children=[
        ui.label('Map_Name_zebtxwd', style='heading', width=180),
        ui.row([ui.text('地图等级', 'quiet'), ui.label('Map_Level_zebtxwd', size=22, width=72)], gap=8),
      ]),
      ui.spacer(),
      ui.image('MapStatus', 'map/here.png', 104, 40),
      ui.stack([ui.button('Btn_Map_Boss', '挑战首领', 'gold'), ui.button('Btn_UnFight_Boss', '地图详情')]),
    ]),
  ]),
  ui.stack(name='Tips_MapInfo', width='fill', height=43, padding=[5, 24, 2, 24], children=[
    ui.skin(null, 'pill'),
    ui.text('击败首领可开启新地图，点击其他地图即可前往', 'hint'),
  ]),
])
