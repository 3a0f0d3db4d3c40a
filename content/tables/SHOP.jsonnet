// What the local server's shop may offer. Six different rows are drawn, each as likely as its weight says, of those
// that the role's level has opened. Prices are multiples of ten, so that every discount leaves a whole number.
local ids = { [thing.name]: thing.id for thing in (import 'items.libsonnet') + (import 'currencies.libsonnet') };

local goods(name, count, price, money, weight, level=1) =
  { QZID: ids[name], COUNT: count, PRICE: price, MONEY: money, WEIGHT: weight, LEVEL: level };

[
  goods('小块肉', 5, 1500, 'stone', 10),
  goods('火种', 50, 3000, 'stone', 10),
  goods('强化灵石', 2, 4000, 'stone', 10),
  goods('喇叭', 1, 5000, 'stone', 4),
  goods('带骨肉', 5, 7000, 'stone', 8, level=15),
  goods('治愈之翼', 1, 15000, 'stone', 5, level=20),
  goods('地之圣石', 2, 20000, 'stone', 3, level=25),
  goods('水之圣石', 2, 20000, 'stone', 3, level=25),
  goods('风之圣石', 2, 20000, 'stone', 3, level=25),
  goods('炎之圣石', 1, 50000, 'stone', 5, level=30),
  goods('大块肉排', 10, 55000, 'stone', 6, level=50),

  goods('石币', 20000, 40, 'diamond', 12),
  goods('炎之圣石', 2, 60, 'diamond', 14),
  goods('来吉币', 2, 100, 'diamond', 6),
  goods('强化灵石', 20, 80, 'diamond', 6, level=10),
  goods('多彩灵石', 5, 100, 'diamond', 5, level=25),
  goods('守护之翼', 1, 120, 'diamond', 4, level=30),
  goods('石币', 200000, 360, 'diamond', 5, level=40),
  goods('神器灵石', 5, 200, 'diamond', 4, level=50),

  goods('秘制熏肉', 10, 10, 'lucky', 3, level=40),
  goods('黄金之翼', 2, 10, 'lucky', 3, level=50),
]
