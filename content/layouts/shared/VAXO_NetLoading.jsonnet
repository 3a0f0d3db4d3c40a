local ui = import 'kit.libsonnet';

ui.screen([
  ui.centered(ui.column([
    ui.column([
      ui.area('Animation_Loading', 160, 160),
      ui.label('tx_loading', '正在努力加载中...'),
    ], width=400, padding=[8, 16, 24, 16], skin='shade'),
    ui.label('tx_remind_Loading_zebtxwd', '离开游戏后，你的角色仍会继续战斗哦', 'quiet'),
  ], gap=16)),
])
