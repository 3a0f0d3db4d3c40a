local ui = import 'kit.libsonnet';

// It has no panel of its own, since between fights it lies on the battlefield, beside the player's side.
ui.cell(408, 196, gap=4, children=[
  ui.area('Animation_Loading', 240, 140),
  ui.stack([
    ui.label('tx_loading', '正在努力加载中...', size=22, color='#4a2a08', width=384, align='center'),
  ], width=408, height=52, skin='paper'),
  ui.pin('bottom', ui.label('tx_remind_Loading_zebtxwd', '离开游戏后，你的角色仍会继续战斗哦', 'quiet'), dy=-44),
])
