// The skills tab: every skill, eight a page, with the role's tier of each.
local ui = import 'kit.libsonnet';

local cells = ui.grid([ui.area('Cell_' + n, 128, 184) for n in std.range(1, 8)], columns=4, gap=12, rowGap=20);

ui.page(title='宠物技能', children=[
  ui.text('技能由你掌握，宠物出战时使用它学会的技能', 'quiet', size=22),
  ui.panel(height='fill', padding=[24, 16], children=[ui.centered(cells)]),
  ui.row([
    ui.arrowButton('Btn_Prev', 'left'),
    ui.text('点击技能图标可升阶', 'quiet', size=22),
    ui.arrowButton('Btn_Next', 'right'),
  ], gap=40),
])
