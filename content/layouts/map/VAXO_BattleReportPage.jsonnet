local ui = import 'kit.libsonnet';

local figure(caption, name) =
  ui.column([ui.text(caption, 'quiet'), ui.label(name, style='heading', width=160)], gap=2);

local frame(picture) = ui.stack([ui.image(picture, null, 68)], width=76, height=76, skin='card');
local piece(caption, key) = ui.column(gap=2, children=[
  frame('IMG_' + key),
  ui.row([ui.text(caption, 'hint'), ui.label(key + '_Score', style='value', size=20, width=44)], gap=6),
]);
local pet(caption, key) = ui.row(gap=8, children=[
  frame('IMG_' + key + '_Pet'),
  ui.column([ui.text(caption, 'hint'), ui.label(key + '_Pet_Level', style='value', width=76)], gap=2, align='left'),
]);

local advice(name, button) = ui.row([ui.label(name, size=20, lines=2, valign='center'), button]);

ui.dialog('战斗报告', help='Btn_Q', gap=8, children=[
  ui.card([ui.row(justify='evenly', children=[
    figure('角色等级', 'Player_Level'),
    figure('我的战斗力', 'Self_Score'),
    figure('推荐战斗力', 'Map_Score'),
  ])]),
  ui.heading('装备评分'),
  ui.well([
    ui.grid(columns=4, width='fill', children=[
      piece('左手', 'LeftHand'),
      piece('右手', 'RightHand'),
      piece('头部', 'Head'),
      piece('身体', 'Body'),
      piece('鞋子', 'Boot'),
      piece('戒指', 'Ring'),
      piece('项链', 'NeckLace'),
      piece('护符', 'LuckyCharm'),
    ]),
    ui.divider(),
    advice('Message_Tips_Power', ui.button('Btn_Forge', '锻造装备', 'gold')),
  ]),
  ui.heading('宠物等级'),
  ui.well([
    ui.row([pet('战宠一', '1st'), pet('战宠二', '2st'), pet('骑宠', 'Riding')]),
    ui.divider(),
    advice('Message_Tips_Pet', ui.button('Btn_LuckCard', '来吉抽卡', 'gold')),
  ]),
])
