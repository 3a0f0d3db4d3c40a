local sites = import 'art/hub/sites.libsonnet';
local ui = import 'kit.libsonnet';

local picture(name) = 'hub/' + name + '.png';
local onIsland(site, node) = ui.centerAt(site[0], site[1], node, keep='center');

// A layer of the sky is moved by its middle, and holds only small pictures: they are cheap to draw.
local skyLayer(name, children) =
  ui.pin('center', ui.stack(children, name=name, width=640, height=960) + ui.anchor(0.5, 0.5));
local largeCloud(x, y) = ui.at(x, y, ui.image(null, picture('cloud_large'), 128, 50));
local smallCloud(x, y) = ui.at(x, y, ui.image(null, picture('cloud_small'), 84, 34));
local clouds = [largeCloud(40, 238), smallCloud(400, 252), largeCloud(290, 76)];

local building(name, key, caption, dot=null) = onIsland(
  sites[key],
  ui.imageButton(name, picture(key), sites.buildingWidth, sites.buildingHeight) + ui.holding([
    ui.pin('bottom', ui.stack([
      ui.image(null, picture('name_board'), 128, 38),
      ui.text(caption, size=22, outline=true),
      if dot != null then ui.pin('top-right', ui.redDot() + ui.tag(dot) + ui.hidden, -8, -10),
    ]), dy=-6),
  ]),
);

local icon(name, symbol, caption) = ui.iconButton(name, symbol, caption, 68);

// The countdown to the next gift appears over this button's ribbon.
local giftButton = ui.imageButton('Btn_Gift', picture('gift'), 196, 68) + ui.dot(tag=35654);

local sum(symbol, name) = ui.row([
  ui.icon(symbol, 28),
  ui.label(name, size=20, width='fill', align='right'),
], gap=2, width=158, height=36, padding=[0, 10, 0, 5], skin='pill');

local space(symbol, name) = ui.row([ui.icon(symbol, 26), ui.label(name, style='small', width=88, align='left')], gap=4);

local playerPanel = ui.stack(name='Panel_PlayerInfo', width=640, height=330, children=[
  ui.at(4, 4, ui.skin(null, 'panel', 632, 150)),
  ui.at(16, 16, ui.image(null, picture('portrait_back'), 104)),
  ui.at(20, 20, ui.image('Player_ICON', null, 96)),
  ui.at(20, 92, ui.imageButton('Btn_VIP', 'Badge_VIP_0.png', 96, 56) + ui.dot(tag=35655)),

  ui.at(130, 18, ui.label('Player_Name', size=26, width=164, align='left')),
  ui.at(302, 16, sum('coin', 'StoneCoin_Cout_zebtxwd')),
  ui.at(464, 16, sum('diamond', 'DiamondCoin_Cout_zebtxwd')),
  ui.at(130, 56, ui.row([
    ui.text('Lv.', 'value', size=22),
    ui.label('Player_Level_zebtxwd', size=24, width=52, align='left'),
  ], gap=0)),
  ui.at(228, 58, ui.label('Map_Name_zebtxwd', style='quiet', size=20, width=260, align='left')),
  ui.at(500, 58, ui.label('WinRate_zebtxwd', style='good', size=20, width=120, align='right')),
  ui.at(130, 87, ui.bar('ProgressBar_Exp_Green', width=492, height=26, label='Player_LevelUp_Reminder_zebtxwd')),
  ui.at(130, 116, ui.row([
    ui.text('宠物', 'hint'),
    space(picture('icon_egg'), 'Pet_Space_zebtxwd'),
    ui.spacer(24),
    ui.text('背包', 'hint'),
    space('bag', 'Bag_Space_zebtxwd'),
  ], gap=6)),

  ui.at(4, 160, giftButton),
  ui.centerAt(238, 194, icon('Btn_TimeGift', 'clock', '奖励') + ui.dot(tag=73595)),
  ui.centerAt(310, 194, icon('Btn_Activity', 'ticket', '活动') + ui.dot(tag=266406)),
  ui.centerAt(384, 194, icon('Btn_Rank', 'trophy', '排行')),
  ui.centerAt(456, 194, icon('Btn_Mail', 'mail', '邮件') + ui.dot(tag=50532)),
  ui.centerAt(528, 194, icon('Btn_Notice', 'notice', '公告') + ui.dot(tag=194048)),
  ui.centerAt(600, 194, icon('Btn_Setting', 'settings', '设置')),
  ui.centerAt(600, 278, icon('Btn_DefendWar', 'defence', '保卫战') + ui.hidden),
]);

ui.screen(background=ui.image('Main_Map_bg', picture('island'), 640, 1386), children=[
  skyLayer('Main_Map_Cloud_bg_01', clouds),
  skyLayer('Main_Map_Cloud_bg_02', clouds),
  skyLayer('Main_Map_Bird_bg', [ui.at(150, 246, ui.image(null, picture('birds'), 96, 52))]),

  building('Btn_Transmigration', 'altar', '转生', dot=35653),
  building('Btn_Smelting', 'forge', '熔炼'),
  building('Btn_100P_Challenge', 'dojo', '百人道场'),
  building('Btn_Guild', 'lodge', '家族'),
  building('Btn_PVP', 'arena', '竞技场', dot=35687),
  building('Btn_Shoping', 'market', '商城', dot=35652),
  building('Btn_PetFusion', 'workshop', '宠物工坊'),
  onIsland([sites.tent[0], sites.tent[1] + 46], ui.image('Menu_LuckCard_bg', picture('carpet'), 200, 72)),
  building('Btn_LuckCard', 'tent', '抽卡'),

  onIsland([572, 728], ui.image('tree', picture('christmas_tree'), 104, 128) + ui.touchable + ui.hidden),
  onIsland([572, 676], ui.image('star', picture('christmas_star'), 48) + ui.hidden),
  onIsland([76, 730], ui.image('man', picture('snowman'), 80, 96) + ui.hidden),

  ui.at(0, 0, playerPanel),
  // The forge and the arena stand at the middle of the left edge; the shore beside the snowman is
  // free.
  ui.chatHandlePlace(680, keep='center'),
])
