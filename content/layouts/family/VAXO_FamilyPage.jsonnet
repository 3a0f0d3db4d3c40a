local ui = import 'kit.libsonnet';

local header = ui.row(name='Panel_HaveFamily', width=624, height=216, padding=[12, 20], gap=16, skin='panel', children=[
  ui.column(gap=0, children=[
    ui.image('Family_Fairy', 'ICON_Family_Sign_01.png', 132),
    ui.imageButton('Btn_Fairy', 'Family_Type_Light.png', 144, 56),
  ]),
  ui.column(width='fill', align='left', children=[
    ui.row([
      ui.label('Family_Name', style='title', color='#ffd055'),
      ui.label('Family_Manor', style='good', size=22, width=136, align='right'),
    ]),
    ui.well(height=136, padding=[6, 14], children=[
      ui.label('Family_Notice', size=22, lines=4, align='left'),
    ]) + ui.clipped,
  ]),
]) + ui.hidden;

local experience = ui.row(name='Panel_FamilyExp', width=624, height=52, padding=[0, 18, 0, 10], gap=8, skin='pill', children=[
  ui.image('Family_Level_Badge', 'Family_Level_01.png', 44),
  ui.label('Family_Level', style='value', width=64),
  ui.bar('Bar_FamilyExp', 'gold', height=30, label='Family_Exp_zebtxwd'),
]) + ui.hidden;

local invitation = ui.column(name='Panel_NoFamily', width=624, height=272, padding=[16, 24], gap=16, justify='center', skin='panel', children=[
  ui.row(gap=16, children=[
    ui.image(null, 'ICON_Family_Sign_01.png', 132),
    ui.column(gap=10, children=[
      ui.text('寻找你的家族', 'title', color='#ffd055'),
      ui.text('与伙伴一起争夺庄园\n共享精灵的守护', 'quiet'),
    ], width=260),
    ui.image(null, 'ICON_Family_Sign_02.png', 132),
  ]),
  ui.row(gap=32, justify='center', children=[
    ui.button('Btn_Join', '加入家族', 'gold', width=220),
    ui.button('Btn_Create', '创建家族', width=220),
  ]),
]) + ui.hidden;

local captioned(name, picture, caption, width, height) =
  ui.imageButton(name, 'family/' + picture + '.png', width, height) +
  ui.holding([ui.pin('bottom', ui.text(caption, size=22, outline=true), dy=10)]);
local tile(name, picture, caption) = captioned(name, picture, caption, 188, 108);

local menu = ui.grid(name='Panel_Menu', columns=3, gap=10, rowGap=8, padding=[16, 20], skin='panel', children=[
  tile('Btn_FamilyRank', 'ranks', '家族排行'),
  tile('Btn_Members', 'members', '家族成员'),
  tile('Btn_FamilyNotice', 'notice', '家族公告'),
  tile('Btn_Manor', 'manors', '庄园争霸'),
  tile('Btn_FamilyFight', 'fights', '家族战'),
  tile('Btn_FamilySkill', 'skills', '家族技能'),
  tile('Btn_Guard', 'guard', '家族守护'),
  tile('Btn_Warehouse', 'warehouse', '家族仓库'),
  tile('Btn_WelfareMap', 'maps', '福利地图'),
]);

// The village stands on the menu, and a tall screen shows more of the sky above it.
ui.page(background=ui.pin('bottom', ui.image(null, 'family/village.png', 640, 1386)), children=[
  ui.at(8, 32, header),
  ui.at(8, 252, experience),
  ui.at(8, 32, invitation),
  ui.pin('bottom-right', captioned('Btn_FamilyShop', 'shop', '家族商城', 148, 152), 12, 486),
  ui.pin('bottom', menu, dy=108),
])
