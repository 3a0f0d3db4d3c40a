// What the layouts of the arena, the tower and the leaderboards share.
local ui = import 'kit.libsonnet';

{
  // The arena's code shows a portrait at two thirds of its box.
  portrait(size):: ui.stack([
    ui.skin(null, 'well', size + 8, size + 8),
    ui.image('Player_ICON', null, 1.5 * size),
  ], width=size + 8, height=size + 8),

  vipBadge:: ui.image('Self_VIP_Level', 'Badge_VIP_0.png', 72, 42),

  petSocket(number, marks=[]):: ui.stack([
    ui.skin(null, 'well', 56, 56),
    ui.image('Pet_ICON_0' + number, null, 50),
  ] + marks),

  // The columns of a ranking's header and rows.
  rankColumns(medal, rank, name, vip, value):: ui.row([
    ui.stack([medal], width=36),
    ui.stack([rank], width=100),
    ui.stack([name], width='fill'),
    ui.stack([vip], width=72),
    ui.stack([value], width=136),
  ], gap=0, width=536, padding=[0, 8]),
}
