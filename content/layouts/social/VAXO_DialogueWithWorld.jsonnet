local ui = import 'kit.libsonnet';

local width = 616;

// It lies over every tab page, so it is narrow, and a page whose controls reach the middle of the
// left edge gives it another place there (the kit's chatHandlePlace).
local handle = ui.stack(name='Panel_Start_Talking', children=[
  ui.image('Image_24', 'chat/handle.png', ui.chatHandleSize.w, ui.chatHandleSize.h) + ui.touchable,
  ui.pin('top-right', ui.redDot('Reminder_Talking') + ui.hidden, -8, -12),
]);

local tab(name, text, picture, width) =
  ui.imageButton(name, picture, width, 56, text=text) + ui.options({ scale9Enable: true });

local window = ui.panel(height='fill', padding=[12, 18, 18, 18], gap=10, children=[
  ui.stack([ui.title('聊天'), ui.pin('right', ui.closeButton('Btn_Back'))], width='fill'),
  ui.heading('世界喇叭'),
  ui.well([ui.area('Panel_PlayerHorn', height=128)], padding=0),
  ui.row(gap=8, children=[
    tab('Btn_ChatRoom', '聊天室', 'public_041_up.png', 224),
    tab('Btn_Family', '家族', 'public_043_up.png', 160) + ui.dot('Reminder_Family'),
    ui.spacer(),
    ui.smallButton('Btn_Change_ChatRoom', '切换房间', width=144),
  ]),
  ui.well([ui.area('Panel_Dialogue')], height='fill', padding=0),
  ui.row(gap=8, children=[
    ui.editBox('input_Dialogue', '想说点什么？'),
    ui.iconButton('Btn_Emoji', 'emoji_1.png', size=64),
    ui.imageButton('Btn_Delete', 'chat/delete.png', 64),
  ]),
  ui.row([
    ui.button('Btn_Person', '好友') + ui.dot('Reminder_Friend_msg'),
    ui.button('Btn_Send_Horn', '喇叭') + ui.dot('Reminder_FreeHorn'),
    ui.button('Btn_Send', '发送', 'gold', width='fill'),
  ]),
]);

local roomPicker = ui.stack(name='Panel_Change_ChatRoom', padding=14, skin='panel', children=[
  ui.list('List_ChatRoom', width=280, height=320),
]) + ui.touchable + ui.hidden;

local emojiPanel = ui.stack([], name='Panel_Emoji', width=580, height=290, skin='card') + ui.touchable + ui.hidden;

// The panel is as high as the screen and keeps clear of the chat strip and the tab bar by padding.
local talkPanel = ui.stack(name='Panel_Talking', width=width, height='fill', padding=[28, 0, 106, 0], children=[
  ui.area('dialogue_bg'),
  window,
  ui.pin('bottom', emojiPanel, dy=272),
  ui.pin('top-right', roomPicker, 18, 354),
]) + ui.hidden;

ui.screen([ui.pin('left', handle, dy=-40), ui.pin('left', talkPanel)])
