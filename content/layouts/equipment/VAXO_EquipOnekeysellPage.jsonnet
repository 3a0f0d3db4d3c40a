local ui = import 'kit.libsonnet';

local colors = ['#fff8e7', '#8fe388', '#7cc4ff', '#d0a0ff', '#ffb347'];
// A sword of ever finer material stands for each quality.
local swords = [10202, 10206, 10211, 10208, 10209];

local row(quality) = ui.row([
  ui.itemFrame(null, size=72, quality=quality + 1, picture='VAXO_ALL/icons/equipment/' + swords[quality] + '.png'),
  ui.label('Quality_Count_' + quality, size=26, color=colors[quality]),
  ui.smallButton('Btn_Sell_' + quality, '出售', 'gold', width=136),
], gap=16, padding=[10, 16], skin='card');

ui.dialog('一键出售', help='Btn_Q', gap=8, children=[row(quality) for quality in std.range(0, 4)] + [
  ui.spacer(0),
  ui.text('已锁定和穿戴中的装备不会被出售', 'quiet'),
])
