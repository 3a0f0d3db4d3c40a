// The notice board's three tabs. Raise a tab's `time` when its text changes: that lights its red dot.
local notice(time, lines) = { time: time, msg: std.join('\n', lines) };

{
  activies: notice(1, [
    '亲爱的冒险者，欢迎来到Vaxo！',
    '',
    '【每日签到】天天登录，天天有礼。',
    '【快速战斗】每天免费领两小时收益。',
    '【新人七日礼】连续七天，助你轻松起步。',
    '',
    '带上你的小精灵，从南岛的椰风海岸出发吧！',
  ]),
  servers: notice(1, [
    '【6区 云端圣殿】现已开放，新的旅程等你启航！',
    '',
    '【7区 极光之境】正在筹备，敬请期待。',
    '',
    '每个服务器的角色彼此独立。游客账号只保存在这台设备上，注册账号更安心哦。',
  ]),
  updates: notice(1, [
    '版本更新',
    '',
    '1. 七座岛屿全部开放，各地首领等你挑战。',
    '2. 宠物图鉴上线，快去结识新伙伴。',
    '3. 离线也有收益，休息时伙伴们仍在努力。',
    '4. 满级后可以转生，带着传承重新出发。',
    '',
    '愿你旅途愉快，记得劳逸结合！',
  ]),
}
