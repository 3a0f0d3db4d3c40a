// What the item bag holds, riding permits aside. The pictures are in art/icons/items.jsonnet.
// An entry's `columns` go into its row of QZDB as they are.
local item(id, name, columns={}) = { id: id, name: name, icon: id + '.png', columns: columns };

local petPiece(id, name, pet, needed) = item(id, name) { pet: pet, needed: needed };

[
  // Equipment materials.
  item(30001, '强化灵石'),
  item(30200, '火种'),
  item(30202, '神器灵石'),
  item(30203, '守护之翼'),
  item(30209, '黄金之翼'),
  item(30317, '圣光丝线'),
  item(30320, '远古龙骨'),
  item(30321, '星辰陨铁'),
  item(30322, '精灵之泪'),

  // Pet materials.
  item(30003, '地之圣石'),
  item(30004, '水之圣石'),
  item(30006, '风之圣石'),
  item(30007, '多彩灵石'),
  item(30171, '小块肉', { EXP: 500 }),
  item(30172, '带骨肉', { EXP: 2500 }),
  item(30173, '大块肉排', { EXP: 10000 }),
  item(30174, '秘制熏肉', { EXP: 50000 }),
  item(30175, '百兽肉锅', { EXP: 200000 }),
  item(30301, '野性兽魂'),
  item(30302, '骑证碎片'),
  item(30303, '沉睡的宠物蛋'),
  item(30304, '普通宠物蛋'),
  item(30305, '高级宠物蛋'),
  item(30306, '远古宠物蛋'),
  item(30307, '未烧尽的炭火'),

  petPiece(30314, '鲁比碎片', 20206, 50),
  petPiece(30325, '光影碎片', 20201, 60),
  petPiece(30326, '孤光鸮碎片', 20207, 60),
  petPiece(30327, '苍林狼碎片', 20216, 80),
  petPiece(30328, '孤月狼碎片', 20219, 80),
  petPiece(30329, '云海鲲碎片', 20226, 100),

  // Rebirth tokens.
  item(30176, '岳之勾玉'),
  item(30177, '涛之勾玉'),
  item(30178, '炎之勾玉'),
  item(30179, '岚之勾玉'),

  // Things that are spent on one action.
  item(30005, '炎之圣石'),
  item(30201, '来吉币'),
  item(30204, '治愈之翼'),
  item(30210, '族员积分'),
  item(30308, '喇叭') { icon: '30308_HornTalking.png' },
  item(30309, '传送符'),

  // Things that open.
  item(30310, '灵魂宝珠'),
  item(30311, '宠物礼包'),
  item(30312, '强化礼包'),
  item(30318, '金宝箱'),
  item(30319, '金钥匙'),
  item(30323, '银宝箱'),
  item(30324, '银钥匙'),

  // Each festival has a token for draws and one for exchanges, in this order.
  item(30205, '鞭炮'),
  item(30206, '灯笼'),
  item(30207, '银蛋'),
  item(30208, '金蛋'),
  item(30251, '玫瑰'),
  item(30252, '爱心'),
  item(30253, '饺子'),
  item(30254, '红包'),
  item(30255, '风筝'),
  item(30256, '柳枝'),
  item(30257, '粽子'),
  item(30258, '龙舟'),
  item(30259, '南瓜灯'),
  item(30260, '糖果'),
  item(30261, '圣诞袜'),
  item(30262, '圣诞帽'),
  item(30263, '气球'),
  item(30264, '蛋糕'),

  // Other events.
  item(30211, '失落的雕像'),
  item(30265, '月饼'),
  item(30313, '活动积分'),
  item(30315, '红旗'),
  item(30316, '五角星'),
]
