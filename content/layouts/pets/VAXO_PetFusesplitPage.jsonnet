// The pet workshop: splitting a pet, fusing three, and a pet's rebirth, one tab each.
local ui = import 'kit.libsonnet';

// A place for a pet, with its level or what belongs in it below.
local slot(name, caption='放入宠物', size=120) = ui.column([
  ui.imageButton(name, 'ICON_Empty_bg_01.png', size),
  ui.label(name + '_Level', caption, size=22, width=size + 40, align='center'),
], gap=4);

local price(icon, name) = ui.row([
  ui.icon(icon, 36),
  ui.label(name, style='value', width=130, align='left'),
], gap=6);

local intro(name, lines) = ui.label(name, style='quiet', size=22, lines=lines, width='fill', align='center');

local splitCost = ui.stack([
  ui.skin('Split_FireBg', 'pill', 190, 48) + ui.hidden,
  ui.row([
    ui.image('Split_FireIcon', null, 36) + ui.hidden,
    ui.label('Split_FireCost', style='value', width=120, align='left') + ui.hidden,
  ], gap=6),
]);

local splitPanel = ui.column(name='Panel_Split', gap=14, children=[
  intro('Split_Intro', 2),
  ui.row([
    slot('Btn_SplitSlot'),
    ui.column([ui.image('Split_Grade', 'Grade_D.png', 56) + ui.hidden, splitCost], gap=10),
  ], gap=24),
  ui.text('可能获得', 'quiet'),
  ui.row([ui.area('Split_Item_' + n, 120, 145) for n in [1, 2, 3, 4]], gap=12),
  ui.row([ui.button('Btn_Choose', '选择宠物', width=220), ui.button('Btn_AutoPick', '自动选择', width=220)], gap=24),
  ui.row([
    ui.column([price('diamond', 'Split_DiamondPrice'), ui.button('Btn_SplitDiamond', '钻石分解', 'gold', width=220)], gap=6),
    ui.column([price('coin', 'Split_StonePrice'), ui.button('Btn_SplitStone', '石币分解', 'gold', width=220)], gap=6),
  ], gap=24),
]);

local arrow(name, flipped=false) = ui.image(name, 'pets/fuse_arrow.png', 48, 36) + (if flipped then ui.flipped else {});

local fusePanel = ui.column(name='Panel_Fuse', gap=14, children=[
  intro('Fuse_Intro', 3),
  ui.row([
    slot('Btn_FuseSub1', '放入副宠', 104),
    arrow('Fuse_Arrow_1'),
    slot('Btn_FuseMain', '放入主宠'),
    arrow('Fuse_Arrow_2', true),
    slot('Btn_FuseSub2', '放入副宠', 104),
  ], gap=0),
  ui.text('可能融合出', 'quiet'),
  ui.skin('Fuse_Frame', 'well', 'fill', 170),
  ui.row([
    ui.row([ui.image('Fuse_SoulIcon', null, 36), ui.label('Fuse_SoulPrice', style='value', width=130, align='left')], gap=6),
    price('coin', 'Fuse_CoinPrice'),
  ], gap=24),
  ui.button('Btn_Fuse', '融合', 'gold', width=240),
]);

local reinPanel = ui.column(name='Panel_Rein', gap=24, children=[
  ui.row([slot('Btn_ReinMM'), intro('ReinMM_Intro', 4)], gap=16),
  ui.row([slot('Btn_ReinPet'), intro('ReinPet_Intro', 4)], gap=16),
  ui.button('Btn_Rein', '转生', 'gold', width=240),
]);

ui.page(title='宠物工坊', children=[
  ui.row([ui.tab('Btn_Tab_Split', '分解'), ui.tab('Btn_Tab_Fuse', '融合'), ui.tab('Btn_Tab_Rein', '转生')]),
  ui.panel(height='fill', padding=[20, 16], children=[ui.centered(ui.stack([splitPanel, fusePanel, reinPanel]))]),
])
