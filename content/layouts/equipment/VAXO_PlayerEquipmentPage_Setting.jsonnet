local ui = import 'kit.libsonnet';

local slot(number) =
  local name = 'position' + number;
  ui.stack([
    ui.image(name + '_Frame', 'Frame_Quality_1.png', 112),
    ui.imageButton(name, 'Equipment_Empty.png', 96),
    ui.pin('top', ui.label(name + '_Name_zebtxwd', '左手', 'hint'), dy=9),
    ui.pin('top-right', ui.image(name + '_Badge', 'Strengthen_01.png', 48, 28), 4, 5),
    ui.pin('bottom', ui.label(name + '_Level_zebtxwd', '未穿戴', 'small'), dy=7),
    ui.pin('top-right', ui.redDot(name + '_Dot') + ui.hidden, -12, -8),
  ], name=name + '_Slot');

local slots(numbers) = ui.column(
  std.flattenArrays([[ui.spacer(), slot(number)] for number in numbers]) + [ui.spacer()], gap=0
);

local role = ui.column([
  ui.spacer(4),
  ui.row([
    ui.icon('power', 40),
    ui.text('战斗力', 'body'),
    ui.label('combateffectiveness', style='value', size=30, align='center'),
  ], gap=6, width=328, height=60, padding=[0, 18], skin='panel'),
  ui.centered(ui.stack([
    ui.pin('bottom', ui.image(null, 'equipment/pedestal.png', 300, 100)),
    ui.pin('bottom', ui.area('Role_Box', 240, 200), dy=72),
    ui.pin('top-right', ui.image('Suit_Badge', 'equipment/suit_badge.png', 72, 80) + ui.touchable, 0, 0),
    ui.pin('bottom', ui.stack([ui.label('Role_Level', align='center')], width=200, height=40, skin='pill'), dy=-8),
  ], width=352, height=360)),
], width='fill');

local element(key) = ui.row([
  ui.icon('Element_' + key + '.png', 32),
  ui.bar(key + '_Bar', { npoe: 'green', npoo: 'blue', npof: 'red', npow: 'gold' }[key], label=key + '_zebtxwd'),
], gap=4, width='fill');

local attributes(fields, style) = ui.column([ui.field(field[0], field[1], style=style) for field in fields], gap=6);

ui.page(background=ui.image(null, 'equipment/meadow.png', 640, 1386), gap=4, padding=[4, 16, 8, 16], children=[
  ui.row([slots([3, 4, 2, 5]), role, slots([7, 6, 1, 8])], gap=8),
  ui.panel(gap=10, children=[
    ui.row([
      ui.icon('star', 40),
      ui.text('天赋点', 'body'),
      ui.label('skillpoints', style='heading'),
      ui.button('resetPlayerInfo', '重置', width=136),
      ui.button('set_point', '加点', 'gold') + ui.dot('set_point_Dot'),
    ]),
    ui.well([
      ui.row([
        attributes([['生命', 'hp'], ['攻击', 'att'], ['防御', 'def'], ['敏捷力', 'dex']], 'value'),
        attributes([['暴击', 'cri'], ['韧性', 'tou'], ['命中', 'hit'], ['闪躲', 'dod']], 'body'),
        attributes([['体力', 'vit'], ['腕力', 'str'], ['耐力', 'sta'], ['敏捷', 'spd']], 'good'),
      ], gap=28),
    ]),
    ui.row([element(key) for key in ['npoe', 'npoo', 'npof', 'npow']]),
  ]),
  // The slots reach the middle of the edge; the talent panel's frame has room.
  ui.chatHandlePlace(600, keep='bottom'),
])
