local ui = import 'kit.libsonnet';

local tab(name, tag) = ui.imageButton('Btn_Tab_' + name, 'BTN_' + name + '_Normal.png', 104, 96) + ui.tag(tag);
local dot(tag) = ui.holding([ui.pin('top-right', ui.redDot() + ui.tag(tag) + ui.hidden, 2, 0)]);

local advice = '抵制不良游戏 拒绝盗版游戏 注意自我保护 谨防受骗上当\n适度游戏益脑 沉迷游戏伤身 合理安排时间 享受健康生活';

ui.screen([
  ui.pin('bottom', ui.label('tx_remind_Main_zebtxwd', advice, 'small') + ui.hidden, dy=106),
  ui.pin('bottom', ui.image('Tab_Bar', 'hub/tab_bar.png', 640, 104)),
  ui.pin('bottom', ui.row([
    tab('Main', 1359),
    tab('Battle', 1364),
    tab('Equipment', 1363) + dot(35648),
    tab('Bag', 1361) + dot(35649),
    tab('Pet', 1362) + dot(35650),
    tab('Skill', 1360) + dot(35651),
  ], gap=2), dy=2),
])
