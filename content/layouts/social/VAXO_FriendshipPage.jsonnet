local ui = import 'kit.libsonnet';

local card = ui.row(skin='panel', width='fill', padding=[10, 14], gap=12, children=[
  ui.stack([
    ui.skin(null, 'well', 96, 96),
    ui.image('Player_ICON', null, 132),
  ], width=96, height=96),
  ui.column(align='left', width='fill', gap=2, children=[
    ui.row([
      ui.label('Player_PVPName', size=26, width=200),
      ui.image('Self_VIP_Level', 'Badge_VIP_0.png', 60, 34),
    ], gap=8),
    ui.label('Player_Reincarnation_Times', style='quiet'),
    ui.row([ui.text('战斗力', 'hint'), ui.label('PlayerInfo_ComatEffectiveness', style='value', size=22)], gap=6),
    ui.row([ui.text('家族', 'hint'), ui.label('Player_FamilyName', style='small')], gap=6),
  ]),
]);

local friends = ui.column(width=216, gap=6, children=[
  ui.label('Online_Friend_Count', style='small', align='center'),
  ui.well([ui.area('Panel_FriendList', 208, 'fill')], height='fill', padding=4),
]);

local talking = ui.column(name='Panel_Talking', width='fill', height='fill', gap=8, children=[
  ui.well([ui.area('Panel_Dialogue')], height='fill', padding=0),
  ui.row(gap=6, children=[
    ui.editBox('input_Dialogue', '悄悄话…'),
    ui.iconButton('Btn_Emoji', 'emoji_1.png', size=56),
    ui.imageButton('Btn_Delete', 'chat/delete.png', 56),
  ]),
  ui.button('Btn_Send_zebtxwd', '发送', 'gold', width='fill'),
]);

local search = ui.column(name='SearchFriend_bg', skin='panel', width='fill', height='fill', padding=10, gap=8, children=[
  ui.row(gap=6, children=[
    ui.editBox('input_PlayerName', '角色名字'),
    ui.smallButton('Btn_Search_zebtxwd', '搜索'),
  ]),
  ui.text('在线玩家', 'hint'),
  ui.area('Panel_OtherPlayer', 'fill', 'fill'),
  ui.row(gap=6, justify='center', children=[
    ui.arrowButton('Btn_UpPage_zebtxwd', 'left'),
    ui.label('player_name_zebtxwd', '未选择', 'small', width=132, align='center'),
    ui.arrowButton('Btn_DownPage_zebtxwd', 'right'),
  ]),
  ui.row(gap=8, justify='center', children=[
    ui.smallButton('Btn_AddPlayer_zebtxwd', '加为好友', 'gold') + ui.hidden,
    ui.smallButton('Btn_Back_zebtxwd', '返回'),
  ]),
]) + ui.touchable + ui.hidden;

local emojiPanel = ui.stack([], name='Panel_Emoji', width=300, height=460, skin='card') + ui.touchable + ui.hidden;

ui.dialog('好友', width=620, height=920, gap=10, children=[
  card,
  ui.row(height='fill', gap=10, align='top', children=[
    friends,
    ui.stack(width='fill', height='fill', children=[
      talking,
      search,
      ui.pin('bottom-right', emojiPanel, dy=130),
    ]),
  ]),
], footer=[
  ui.button('Btn_DeleteFriend_zebtxwd', '删除好友', 'red') + ui.hidden,
  ui.button('Btn_AddFriend_zebtxwd', '添加好友', 'gold'),
])
