local chart = import 'art/map/chart.libsonnet';
local ui = import 'kit.libsonnet';

local number(index) = '_0' + (index + 1);
local at(place, node, dy=0) = ui.centerAt(place[0], place[1] + dy, node);

local island(entry, index) = [
  at(entry.at, ui.image('Map_Select' + number(index), 'map/selected.png', 200, 110) + ui.hidden, dy=26),
  at(entry.at, ui.imageButton(entry.button, 'map/' + entry.key + '.png', chart.islandSize[0], chart.islandSize[1])),
];
local lock(place, index) = [
  at(place, ui.image('MapLock' + number(index), 'map/lock.png', 48)),
  at(place, ui.image('MapLock_Open' + number(index), 'map/lock_open.png', 48) + ui.hidden),
];
local each(list, draw) = std.flattenArrays([draw(list[i], i) for i in std.range(0, std.length(list) - 1)]);

local world = ui.stack(
  [ui.image(null, 'map/world.png', chart.size[0], chart.size[1])] + each(chart.islands, island) + each(chart.locks, lock)
);

// A short screen shows all the islands and three maps; a tall one adds sky, sea and rows.
local chartHeight = 440;

ui.screen(background=ui.backdrop, gap=0, children=[
  ui.image('Fence_Map', 'map/fence.png', 640, 72) + ui.holding([
    ui.pin('left', ui.icon('map', 44), dx=18),
    ui.pin('left', ui.label('Map_Name_zebtxwd', style='heading', width=340), dx=72),
    ui.pin('right', ui.label('Map_Level_zebtxwd', width=200), dx=20),
  ]),
  ui.stack([ui.scroll('ScrollView_Map', world), ui.area('Map_View')]) + { h: chartHeight },
  ui.image(null, 'map/rail.png', 640, 12),
  ui.area('Map_List'),
  ui.stack([ui.button('Btn_BackToBattle', '返回', width=240)], height=80),
])
