local ui = import 'kit.libsonnet';

// It is also shown between fights, so it must leave room for the player's pet beside it.
ui.cell(440, 224, skin='shade', children=[
  ui.area('Animation_Loading', 160, 160),
  ui.label('tx_loading', '正在努力加载中...'),
  ui.pin('bottom', ui.label('tx_remind_Loading_zebtxwd', '离开游戏后，你的角色仍会继续战斗哦', 'quiet'), dy=-44),
])
